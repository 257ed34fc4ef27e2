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
exec unshare --mount --propagation private -- /bin/sh -c '
  set -eu
  folder=$1 size=$2 setup=$3
  shift 3
  mount -t tmpfs -o "size=$size,mode=0755" gravix-test-disk "$folder"
  /bin/sh -c "$setup" sh "$folder"
  exec setpriv --bounding-set -dac_override,-dac_read_search,-fowner -- "$@"' sh "$@"
