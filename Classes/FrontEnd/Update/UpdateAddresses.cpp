/*
 * Builds the update addresses by joining names onto `root`, which reads the data store anew on
 * every call.
 */
#include "FrontEnd/Update/UpdateAddresses.h"

#include "DataBase/DataBase.h"
#include "DataBase/GameDefine.h"
#include "FrontEnd/Download/Paths.h"

namespace updateAddresses {

std::string root() {
    return joinPath(DataBase::share()->getFtpAddress(), DataBase::share()->gameVersion);
}

std::string package(int packageType) {
    // Takes the plus 1 off again. Any type that is neither Thai nor English, even one out of
    // range, gets the `package_tw` folder.
    switch (static_cast<GameDefine::LANGUAGE_TYPE>(packageType - 1)) {
        case GameDefine::LANGUAGE_TYPE::Thai: return joinPath(root(), "package_th");
        case GameDefine::LANGUAGE_TYPE::English: return joinPath(root(), "package_en");
        default: return joinPath(root(), "package_tw");
    }
}

std::string serverAddressFile() {
    return joinPath(root(), "ip_data_android.txt");
}

}  // namespace updateAddresses
