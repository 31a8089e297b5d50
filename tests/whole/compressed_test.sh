#!/usr/bin/env bash
# A file that the image stores compressed reaches the drive as the kernel reads it from the image, and
# where the kernel cannot read it, the run says so. The kernel is judged in the guest, on the same images.
. "$(dirname "$0")/../support/guest.sh"

makemarker
makeguest
# Each row: a name, the plain size that the record of its compressed file gives, and the size of its blocks
# as a power of two. The data holds 588895 bytes ("seq 100000") in blocks of 2^15; the kernel gives as many
# as the record says, or an error where that is more or the blocks differ.
rows() { echo as:588895:15 less:294447:15 more:1177790:15 blocks:588895:16; }
for row in $(rows); do
    name=${row%%:*}
    livetree "$name"
    seq 100000 | put "$name/pool/numbers"
    xorriso -outdev "$name.disk" -map "$name" / -find /pool -type f -exec set_filter --zisofs -- 2>/dev/null
    IFS=: read -r _ size power <<<"$row"
    python3 "$BRINVALE_PROJECT/tests/support/setrecord.py" "$name.disk" 588895 "$size" "$power"
done

# In the guest: NAME.kernel holds what the kernel reads of each, or is missing where it cannot read it.
readimages() {
    local disks=(a b c d) name
    modprobe -d "$BRINVALE_KIT" isofs
    for name in $(rows | sed 's/:[0-9:]*//g'); do
        mkdir -p "/mnt/$name"
        mount -t iso9660 -o ro "/dev/vd${disks[0]}" "/mnt/$name"
        disks=("${disks[@]:1}")
        cat "/mnt/$name/pool/numbers" >"$name.kernel" || rm "$name.kernel"
    done
}
# shellcheck disable=SC2046 # one disk for each name
bus=virtio inguest readimages $(rows | sed 's/:[0-9:]*//g')
[ -e as.kernel ] && [ -e less.kernel ] && absent more.kernel blocks.kernel

drive=/media/stick
fakedrive $drive
for row in $(rows); do
    name=${row%%:*}
    find $drive -mindepth 1 -delete
    cp "$name.disk" "$name.iso"
    if [ -e "$name.kernel" ]; then
        ends success "isofile=$name.iso" targetdrive=/dev/sdb1
        cmp "$name.kernel" $drive/pool/numbers
    else
        ends installfailed "isofile=$name.iso" targetdrive=/dev/sdb1
        says "pool/numbers is stored compressed in the image, and its data is damaged."
        absent $drive/pool/numbers
    fi
done
