/*
 * Sorts a mount into a drive-tab kind by its file system type and mount point. The checks run in a
 * fixed order and the first match wins. isRemovableDevice supplies the removable flag from the
 * block-device entries under /sys.
 */
#include "volumes.h"

#include <initializer_list>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace nuva::folders {

namespace {

bool oneOf(std::string_view value, std::initializer_list<std::string_view> set) {
    for (std::string_view s : set)
        if (value == s) return true;
    return false;
}

bool under(std::string_view path, std::string_view folder) {
    // The character after the folder must be '/', so "/runner" is not under "/run", while
    // "/run/media/x" is.
    return path == folder || (path.starts_with(folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

}  // namespace

std::optional<VolumeKind> volumeKind(std::string_view mountPoint, std::string_view fsType, bool removableDevice) {
    if (oneOf(fsType, {"proc", "sysfs", "devpts", "devtmpfs", "cgroup", "cgroup2", "securityfs", "debugfs",
                       "tracefs", "pstore", "bpf", "mqueue", "hugetlbfs", "configfs", "fusectl", "autofs",
                       "binfmt_misc", "efivarfs", "rpc_pipefs", "nsfs", "selinuxfs", "rootfs"}))
        return std::nullopt;
    // The system's own mounts; removable media mounted under /run/media stay.
    if (under(mountPoint, "/proc") || under(mountPoint, "/sys") || under(mountPoint, "/dev") ||
        (under(mountPoint, "/run") && !under(mountPoint, "/run/media")) || under(mountPoint, "/snap"))
        return std::nullopt;
    // Mount points are checked before types, so /dev/shm as tmpfs gets no tab rather than Memory.
    if (oneOf(fsType, {"nfs", "nfs4", "cifs", "smb3", "smbfs", "sshfs", "fuse.sshfs", "9p", "afs", "ceph",
                       "glusterfs", "davfs", "fuse.davfs", "fuse.rclone"}))
        return VolumeKind::Network;
    // Optical is checked before the removable test, so an iso9660 disc on a removable device under
    // /media/cdrom is Optical.
    if (oneOf(fsType, {"iso9660", "udf"})) return VolumeKind::Optical;
    if (oneOf(fsType, {"tmpfs", "ramfs"})) return VolumeKind::Memory;
    if (removableDevice || under(mountPoint, "/media") || under(mountPoint, "/run/media"))
        return VolumeKind::Removable;
    return VolumeKind::Fixed;
}

bool isRemovableDevice(std::string_view device) {
    if (!device.starts_with("/dev/")) return false;
    std::error_code ec;
    // Only the last name part counts: "/dev/sdb1" looks in /sys/class/block/sdb1.
    fs::path block = fs::path("/sys/class/block") / fs::path(std::string(device)).filename();
    // A partition's flag sits with the whole disk, one folder up.
    fs::path disk = fs::exists(block / "partition", ec) ? fs::canonical(block, ec).parent_path() : block;
    // An error from exists or canonical counts as not removable.
    if (ec) return false;
    std::ifstream flag(disk / "removable");
    char c = '0';
    // A missing or empty flag file makes get fail, so the result is false.
    return flag.get(c) && c == '1';
}

}  // namespace nuva::folders
