#pragma once

#include <string>

/// The layout of the update server, below the data store's update address and the game's version.
namespace updateAddresses {

/// The folder of this version of the game.
std::string root();
/// The folder of one language's data; the type is the language plus 1.
std::string package(int packageType);
/// The file that says where the game server is.
std::string serverAddressFile();

}  // namespace updateAddresses
