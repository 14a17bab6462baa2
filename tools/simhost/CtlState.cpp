// `simhost ctl state`: the whole machine as one JSON object.
#include "CtlState.h"

#include "Json.h"
#include "store/HostStore.h"

namespace skyvane::simhost {

std::string MachineStateJson(const HostStore& store) {
    const HostedNetwork network = store.GetHostedNetwork();
    std::string json = "{\n";
    json += "  \"osVersion\": " + JsonString(store.OsVersion()) + ",\n";
    json += "  \"elevated\": " + JsonBool(store.Elevated()) + ",\n";
    json += "  \"elevationPrompt\": " + JsonString(store.ElevationPrompt()) + ",\n";
    json += "  \"executionState\": " + std::to_string(store.ExecutionState()) + ",\n";
    json += "  \"wlansvc\": {\"running\": " + JsonBool(store.WlanSvcRunning()) + "},\n";
    json += "  \"services\": {";
    for (const auto& service : store.Services()) {
        json += std::string(service.name == "wlansvc" ? "" : ", ") + JsonString(service.name) +
                ": {\"running\": " + JsonBool(service.running) +
                ", \"start\": " + JsonString(service.startType) + "}";
    }
    json += "},\n";
    json += "  \"wireless\": {\"present\": " + JsonBool(store.WirelessPresent()) +
            ", \"hostedNetworkSupported\": " + JsonBool(store.HostedNetworkSupported()) + "},\n";
    json += "  \"hostednetwork\": {\"mode\": " + JsonString(network.allowed ? "allow" : "disallow") +
            ", \"ssid\": " + JsonString(network.ssid) + ", \"key\": " + JsonString(network.key) +
            ", \"keyUsage\": " + JsonString(network.keyUsage) +
            ", \"started\": " + JsonBool(network.started) + ", \"bssid\": " + JsonString(network.bssid) +
            ", \"clients\": [";
    for (std::size_t i = 0; i < network.clients.size(); ++i) {
        const Client& client = network.clients[i];
        json += std::string(i ? ", " : "") + "{\"mac\": " + JsonString(client.mac) +
                ", \"ip\": " + JsonString(client.ip) + ", \"name\": " + JsonString(client.name) + "}";
    }
    json += "]},\n";
    const MobileHotspot hotspot = store.GetMobileHotspot();
    std::string bands;
    for (const auto& band : hotspot.bands) {
        bands += std::string(bands.empty() ? "" : ", ") + JsonString(band);
    }
    json += "  \"wifiRadio\": " + JsonBool(store.WifiRadioOn()) + ",\n";
    json += "  \"winrtAvailable\": " + JsonBool(hotspot.winRtAvailable) + ",\n";
    json +=
        "  \"mobilehotspot\": {\"capability\": " + JsonString(hotspot.capability) +
        ", \"state\": " + JsonString(hotspot.on ? "On" : "Off") + ", \"ssid\": " + JsonString(hotspot.ssid) +
        ", \"passphrase\": " + JsonString(hotspot.passphrase) + ", \"band\": " + JsonString(hotspot.band) +
        ", \"bands\": [" + bands + "], \"maxClients\": " + std::to_string(hotspot.maxClients) +
        ", \"failNext\": " + JsonString(hotspot.failNext) +
        ", \"noConnectionsTimeout\": " + JsonBool(hotspot.noConnectionsTimeout) +
        ", \"startIgnored\": " + JsonBool(hotspot.startIgnored) + ", \"clients\": [";
    for (std::size_t i = 0; i < hotspot.clients.size(); ++i) {
        const Client& client = hotspot.clients[i];
        json += std::string(i ? ", " : "") + "{\"mac\": " + JsonString(client.mac) +
                ", \"ip\": " + JsonString(client.ip) + ", \"names\": [" +
                (client.name.empty() ? "" : JsonString(client.name)) + "]}";
    }
    json += "]},\n";
    json += "  \"sharingAvailable\": " + JsonBool(store.SharingAvailable()) + ",\n";
    json += "  \"sharing\": {";
    bool first = true;
    for (const auto& [connection, role] : store.Sharing()) {
        json += std::string(first ? "" : ", ") + JsonString(connection) + ": " + JsonString(role);
        first = false;
    }
    json += "},\n";
    json += "  \"hostedInterfaceAddress\": " + JsonString(store.HostedInterfaceAddress()) + ",\n";
    json += "  \"adapters\": [";
    first = true;
    for (const auto& adapter : store.Adapters()) {
        json += std::string(first ? "\n" : ",\n") + "    {\"name\": " + JsonString(adapter.name) +
                ", \"product\": " + JsonString(adapter.product) +
                ", \"status\": " + std::to_string(adapter.status) +
                ", \"metric\": " + std::to_string(adapter.metric) +
                ", \"internet\": " + JsonBool(adapter.internet) +
                ", \"index\": " + std::to_string(adapter.index) + ", \"guid\": " + JsonString(adapter.guid) +
                ", \"address\": " + JsonString(adapter.address) + "}";
        first = false;
    }
    json += "\n  ],\n";
    json += "  \"arp\": [";
    first = true;
    for (const auto& entry : store.ArpEntries()) {
        json += std::string(first ? "" : ", ") + "{\"interface\": " + JsonString(entry.iface) +
                ", \"ip\": " + JsonString(entry.ip) + ", \"mac\": " + JsonString(entry.mac) + "}";
        first = false;
    }
    json += "]\n}\n";
    return json;
}

}  // namespace skyvane::simhost
