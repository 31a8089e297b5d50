# shellcheck shell=bash
# Virtual drives, a QEMU guest to write them in, and a second one to boot them.
#
# The guest is needed because installing wants a kernel with a FAT driver that also lets a program write
# to a mounted partition. It sees the sandbox's files under an overlay of its own, and shares /scratch.
. "$BRINVALE_PROJECT/tests/support/common.sh"

firstsector=2048
guestseconds=600

# makedrive NAME vfat|ext4 [MEGABYTES [MKFS OPTION...]]: NAME.disk, with one partition that is not active.
makedrive() {
    local size=${3:-96}
    truncate -s "${size}M" "$1.disk"
    sfdisk -q "$1.disk" <<<"start=$firstsector, type=$([ "$2" = vfat ] && echo c || echo 83)"
    if [ "$2" = vfat ]; then
        mkfs.vfat -F 32 "${@:4}" -h $firstsector --offset $firstsector "$1.disk" $(((size - 1) * 1024)) >/dev/null
    else
        mkfs.ext4 -q "${@:4}" -E offset=$((firstsector * 512)) "$1.disk" $((size - 1))M
    fi
}

makeguest() {
    local release module
    release=$(ls "$BRINVALE_KIT/lib/modules")
    mkdir -p guest.d/{modules,host,layers,root}
    modprobe -d "$BRINVALE_KIT" -S "$release" --show-depends -a virtio_pci virtio_blk 9pnet_virtio 9p overlay \
        xhci_pci usb_storage sd_mod vfat nls_cp437 nls_ascii nls_utf8 crc32c_generic ext4 |
        awk '$1 == "insmod" && !seen[$2]++ { print $2 }' | while read -r module; do
        cp "$module" guest.d/modules/
        basename "$module"
    done >guest.d/order
    packinitrd guest.d guest.img <<'INIT'
for module in $(cat /order); do insmod "/modules/$module" 2>/dev/null; done
options=trans=virtio,version=9p2000.L,msize=512000
mount -t 9p -o $options,cache=loose,ro host /host
mount -t tmpfs layers /layers
mkdir /layers/upper /layers/work
mount -t overlay -o lowerdir=/host,upperdir=/layers/upper,workdir=/layers/work root /root
mount -t 9p -o $options,cache=mmap scratch /root/scratch
mount -t devtmpfs dev /root/dev
mount -t proc proc /root/proc
mount -t sysfs sys /root/sys
ln -s /proc/self/fd /root/dev/fd
ip link set lo up
chroot /root /bin/bash "/scratch/$task.sh"
echo $? >"/root/scratch/$task.status"
sync
poweroff -f
INIT
}

# attach NAME...: QEMU's options for these disks, as USB drives or, with bus=virtio, as hard disks.
attach() {
    local name port=0
    attached=(-nodefaults -display none -no-reboot -accel tcg -device "qemu-xhci,p2=8,p3=8")
    for name; do
        attached+=(-drive "if=none,format=raw,id=$name,file=$name.disk")
        if [ "${bus:-usb}" = usb ]; then
            attached+=(-device "usb-storage,drive=$name,serial=$name,port=$((++port))")
        else
            attached+=(-device "virtio-blk-pci,drive=$name")
        fi
    done
}

# inguest FUNCTION DISK...: runs one of the test's functions in the guest. Call makeguest first.
inguest() {
    {
        declare -f
        declare -p kernel marker PATH HOME LANG XDG_RUNTIME_DIR QT_QPA_PLATFORM "${!BRINVALE_@}"
        echo "set -euo pipefail; cd /scratch; exec >$1.log 2>&1; $1"
    } >"$1.sh"
    attach "${@:2}"
    timeout --foreground "$guestseconds" \
        qemu-system-x86_64 "${attached[@]}" -m 1024 -kernel "$kernel" -initrd guest.img -serial "file:$1.console" \
        -append "console=ttyS0 quiet panic=-1 mitigations=off usb_storage.delay_use=0 task=$1" \
        -virtfs local,path=/,mount_tag=host,security_model=none,readonly=on,multidevs=remap \
        -virtfs local,path=/scratch,mount_tag=scratch,security_model=none ||
        fail "the guest $1 did not start, or did not end within $guestseconds seconds: $(cat "$1.log")"
    cat "$1.log"
    [ "$(cat "$1.status")" = 0 ] || fail "in the guest: $1. Its console: $(cat "$1.console")"
}

# In the guest. diskof NAME: the device of that USB drive.
diskof() {
    local serial block
    for serial in /sys/bus/usb/devices/*/serial; do
        [ "$(<"$serial")" = "$1" ] || continue
        for block in "${serial%/*}"/*/host*/target*/*/block/*; do
            [ -b "/dev/${block##*/}" ] && echo "/dev/${block##*/}" && return
        done
    done
    return 1
}

# In the guest. plugin NAME [PARTITION]: mounts the drive, and sets $device and $drive.
plugin() {
    waituntil 60 diskof "$1" >/dev/null || fail "no USB drive $1"
    device=$(diskof "$1")${2-1}
    drive="/media/u/Clé $1"
    waituntil 60 test -b "$device"
    mkdir -p "$drive"
    mount "$device" "$drive"
}

# In the guest. Unmounts the drive; neither the kernel nor fsck may have found fault with it.
fatisclean() {
    umount "$drive"
    same "" "$(dmesg | grep 'FAT-fs.*error')"
    # The installer leaves FAT32's backup boot sector as it was, which fsck remarks on.
    dd if="$device" of="$device" bs=512 count=1 seek=6 status=none
    fsck.vfat -n "$device" >/tmp/fsck || fail "$(cat /tmp/fsck)"
}

# boot NAME [SECONDS]: starts a machine from that disk alone, until it prints the marker to NAME.serial
# (status 0), ends by itself (2: it powered off or restarted), its kernel panics (3) or it runs out of
# time (1). Unless it printed the marker, NAME.screen then holds the text on its screen. Sets $ranfor to
# its seconds.
boot() {
    local status=0 machine
    attach "$1"
    : >"$1.serial"
    rm -f "$1.screen"
    qemu-system-x86_64 "${attached[@]}" -m 512 -vga std -snapshot -no-shutdown -serial "file:$1.serial" \
        -qmp "unix:$1.qmp,server,nowait" 2>"$1.errors" &
    machine=$!
    # shellcheck disable=SC2034 # for the caller
    ranfor=$(python3 "$BRINVALE_PROJECT/tests/support/watchmachine.py" "$1" "${2:-240}" $machine "$marker.* END") ||
        status=$?
    kill $machine 2>/dev/null || true
    wait $machine || true
    return $status
}

boots() {
    boot "$1" || fail "$1 does not boot: $(tail -n 20 "$1.serial" "$1.screen" "$1.errors")"
}
