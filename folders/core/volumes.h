#pragma once
// Which mounted volumes get a drive tab, and with which picture.

#include <optional>
#include <string_view>

namespace nuva::folders {

enum class VolumeKind { Removable, Fixed, Network, Optical, Memory };

// The kind of a volume mounted at `mountPoint` with the file system type
// `fsType`; nullopt for the system's pseudo file systems, which get no tab.
std::optional<VolumeKind> volumeKind(std::string_view mountPoint, std::string_view fsType, bool removableDevice);

// Whether the block device (such as "/dev/sdb1") says it is removable.
bool isRemovableDevice(std::string_view device);

}  // namespace nuva::folders
