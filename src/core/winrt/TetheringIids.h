// The interface identifiers the mobile-hotspot helper asks Windows for: the fixed ones as
// Windows' metadata gives them, the parameterized ones computed from their type signatures.
#pragma once

#include <string>

#include "core/winrt/WinRtGuid.h"

namespace skyvane::winrt_iid {

// Fixed IIDs.
inline constexpr const char* kNetworkInformationStatics = "5074f851-950d-4165-9c15-365619481eea";
inline constexpr const char* kConnectionProfile = "71ba143c-598e-49d0-84eb-8febaedcc195";
inline constexpr const char* kNetworkAdapter = "3b542e03-5388-496c-a8a3-affd39aec2e6";
inline constexpr const char* kTetheringManagerStatics2 = "5b235412-35f0-49e7-9b08-16d278fbaa42";
inline constexpr const char* kTetheringManagerStatics4 = "b3b9f9d0-ebff-46a4-a847-d663d8b0977e";
inline constexpr const char* kTetheringManager = "d45a8da0-0e86-4d98-8ba4-dd70d4b764d3";
inline constexpr const char* kTetheringClientManager = "91b14016-8dca-4225-bbed-eef8b8d718d7";
inline constexpr const char* kTetheringClient = "709d254c-595f-4847-bb30-646935542918";
inline constexpr const char* kAccessPointConfiguration = "0bcc0284-412e-403d-acc6-b757e34774a4";
inline constexpr const char* kAccessPointConfiguration2 = "b1809142-7238-59a0-928b-74ab46fd64b6";
inline constexpr const char* kAccessPointConfiguration3 = "a9bb0081-9eed-5d18-b676-24b74a182b8c";
inline constexpr const char* kOperationResult = "ebd203a1-01ba-476d-b4b3-bf3d12c8f80c";
inline constexpr const char* kHostName = "bf8ecaad-ed96-49a7-9084-d416cae88dcb";
inline constexpr const char* kAsyncInfo = "00000036-0000-0000-c000-000000000046";
inline constexpr const char* kAsyncAction = "5a648006-843a-4da9-865b-9d26e5dfad7b";
inline constexpr const char* kAsyncActionCompletedHandler = "a4ed5c81-76c9-40bd-8be6-b1d90fb20ae7";
inline constexpr const char* kAgileObject = "94ea2b94-e9cc-49e0-c0ff-ee64ca8f5b90";

// The generic types the parameterized ones are instances of.
inline constexpr const char* kGenericAsyncOperation = "9fc2b0bb-e446-44e2-aa61-9cab8f636af2";
inline constexpr const char* kGenericAsyncOperationCompletedHandler = "fcdcf02c-e5d8-4478-915a-4d90b74b83a5";
inline constexpr const char* kGenericVectorView = "bbe1fa4c-b0e3-4583-baef-1f1b2e483e56";

// Runtime classes, with the signature each takes as a type argument.
inline constexpr const char* kConnectionProfileClass = "Windows.Networking.Connectivity.ConnectionProfile";
inline constexpr const char* kTetheringClientClass =
    "Windows.Networking.NetworkOperators.NetworkOperatorTetheringClient";
inline constexpr const char* kHostNameClass = "Windows.Networking.HostName";
inline constexpr const char* kOperationResultClass =
    "Windows.Networking.NetworkOperators.NetworkOperatorTetheringOperationResult";

// The signatures of the parameterized instances the helper uses.
std::string AsyncOperationOfResultSignature();         // IAsyncOperation<...OperationResult>
std::string AsyncOperationOfResultHandlerSignature();  // AsyncOperationCompletedHandler<...OperationResult>
std::string VectorViewOfProfilesSignature();           // IVectorView<ConnectionProfile>
std::string VectorViewOfClientsSignature();            // IVectorView<NetworkOperatorTetheringClient>
std::string VectorViewOfHostNamesSignature();          // IVectorView<HostName>

// Their IIDs.
Guid AsyncOperationOfResult();
Guid AsyncOperationOfResultHandler();
Guid VectorViewOfProfiles();
Guid VectorViewOfClients();
Guid VectorViewOfHostNames();

}  // namespace skyvane::winrt_iid
