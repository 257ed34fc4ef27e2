#!/bin/sh
# Runs a program with a small tmpfs of its own, in a private mount namespace
# that ends with it, and without the capabilities that let root write past
# file permissions, so that a folder or file without write permission is
# unwritable to it as to any user. The machine's mounts are never touched.
#
#   in_private_mount.sh FOLDER SIZE SETUP PROGRAM [ARGUMENT...]
#
# FOLDER gets a tmpfs of SIZE (as mount takes it: 512k); then the shell
# command SETUP runs with the folder as $1 (to put files there or fill it),
# and PROGRAM replaces this script: the process id stays the program's.
set -eu
mount_and_run='
  set -eu
  folder=$1 size=$2 setup=$3
  shift 3
  mount -t tmpfs -o "size=$size,mode=0755" gravix-test-disk "$folder"
  /bin/sh -c "$setup" sh "$folder"
  exec setpriv --bounding-set -dac_override,-dac_read_search,-fowner -- "$@"'

if mountpoint -q /; then
  exec unshare --mount --propagation private -- /bin/sh -c "$mount_and_run" sh "$@"
fi

# In a chroot whose root is no mount point, unshare cannot make "/" private,
# and a tmpfs mounted on a shared mount would show on the machine too. The
# mount the chroot lies on is made private instead, reached as the root of a
# process of this mount namespace outside the chroot: unshare carries the
# working folder, that root, into the new namespace, where it is made private
# before anything is mounted; then the chroot's folder is the working one again.
here=$(pwd -P)
namespace=$(readlink /proc/self/ns/mnt)
outside=
for process in /proc/[0-9]*; do
  if [ "$(readlink "$process/ns/mnt" 2>/dev/null)" = "$namespace" ] && [ -d "$process/root/" ] \
     && ! [ "$process/root/" -ef / ]; then
    outside=$process/root
    break
  fi
done
if [ -z "$outside" ]; then
  echo "in_private_mount.sh: / is no mount point and no process of this mount namespace is outside the chroot" >&2
  exit 1
fi
cd "$outside"
exec unshare --mount --propagation unchanged -- /bin/sh -c '
  set -eu
  /usr/bin/python3 -c "
import ctypes, os
MS_REC, MS_PRIVATE = 0x4000, 0x40000
libc = ctypes.CDLL(None, use_errno=True)
if libc.mount(None, b\".\", None, MS_REC | MS_PRIVATE, None) != 0:
    raise OSError(ctypes.get_errno(), \"cannot make the mount outside the chroot private\")"
  cd "$0"
  script=$1
  shift
  exec /bin/sh -c "$script" "$@"' "$here" "$mount_and_run" sh "$@"
