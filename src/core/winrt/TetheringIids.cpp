#include "core/winrt/TetheringIids.h"

namespace skyvane::winrt_iid {
namespace {

std::string ResultClass() {
    return RuntimeClassSignature(kOperationResultClass, GuidOf(kOperationResult));
}

}  // namespace

std::string AsyncOperationOfResultSignature() {
    return PinterfaceSignature(GuidOf(kGenericAsyncOperation), ResultClass());
}
std::string AsyncOperationOfResultHandlerSignature() {
    return PinterfaceSignature(GuidOf(kGenericAsyncOperationCompletedHandler), ResultClass());
}
std::string VectorViewOfProfilesSignature() {
    return PinterfaceSignature(GuidOf(kGenericVectorView),
                               RuntimeClassSignature(kConnectionProfileClass, GuidOf(kConnectionProfile)));
}
std::string VectorViewOfClientsSignature() {
    return PinterfaceSignature(GuidOf(kGenericVectorView),
                               RuntimeClassSignature(kTetheringClientClass, GuidOf(kTetheringClient)));
}
std::string VectorViewOfHostNamesSignature() {
    return PinterfaceSignature(GuidOf(kGenericVectorView),
                               RuntimeClassSignature(kHostNameClass, GuidOf(kHostName)));
}

Guid AsyncOperationOfResult() {
    return ParameterizedIid(AsyncOperationOfResultSignature());
}
Guid AsyncOperationOfResultHandler() {
    return ParameterizedIid(AsyncOperationOfResultHandlerSignature());
}
Guid VectorViewOfProfiles() {
    return ParameterizedIid(VectorViewOfProfilesSignature());
}
Guid VectorViewOfClients() {
    return ParameterizedIid(VectorViewOfClientsSignature());
}
Guid VectorViewOfHostNames() {
    return ParameterizedIid(VectorViewOfHostNamesSignature());
}

}  // namespace skyvane::winrt_iid
