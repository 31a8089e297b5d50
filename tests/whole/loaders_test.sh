#!/usr/bin/env bash
# Images of tests/image/loaders, each written to a drive by the real program in the guest: the drive then
# starts the kernel with the options that the image's own loader gave it, as that loader's boot recorded.
. "$(dirname "$0")/../support/guest.sh"
. "$BRINVALE_PROJECT/tests/support/loadercase.sh"

cases=(grubsplit grubwords grubloop grubfunctionlater rowtails)
loaders=$BRINVALE_PROJECT/tests/image/loaders

# Every initrd of an image prints the marker and the command line, on the serial port whatever the
# options say.
packinitrd marker.d drivemarker.img <<INIT
mount -t proc proc /proc
mount -t devtmpfs dev /dev
echo "$marker \$(cat /proc/cmdline) END" >/dev/ttyS0
poweroff -f
INIT
markerinitrd() {
    cp drivemarker.img "$2"
}

# optionsof LINE: the options of a command line, less the kernel and the initrd that the loader names,
# one word a line.
optionsof() {
    local word words
    read -ra words <<<"$1"
    for word in "${words[@]}"; do
        [[ $word == BOOT_IMAGE=* || $word == initrd=* ]] || echo "$word"
    done
}

# In the guest, which knows the cases by their images.
writedrives() {
    local image name
    for image in *.iso; do
        name=${image%.iso}
        plugin "$name"
        ends success "targetdrive=$device" "isofile=$name.iso"
        umount "$drive"
    done
}

for name in "${cases[@]}"; do
    maketree "$loaders/$name.case" "$name"
    makeiso "$name"
    makedrive "$name" vfat
done
makeguest
inguest writedrives "${cases[@]}"
sidebyside boots "${cases[@]}"

for name in "${cases[@]}"; do
    booted=$(sed -n 's/^cmdline: //p' "$loaders/$name.booted")
    given=$(grep -ao "$marker .* END" "$name.serial" | head -n 1)
    given=${given#"$marker "}
    same "$(optionsof "$booted")" "$(optionsof "${given% END}")"
done
