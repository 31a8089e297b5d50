#!/usr/bin/env bash
# A FAT drive in daily use: installations between the user's copies, listings and deletions.
. "$(dirname "$0")/../support/guest.sh"

makemarker
livetree live
put live/ldlinux.c32 <<<"from another release"
makeiso live

livetree own
put own/syslinux/syslinux.cfg <<<$'default own\nlabel own\nkernel /casper/vmlinuz\nappend initrd=/casper/initrd.img console=ttyS0 from=own'
makeiso own

# copyfiles PREFIX COUNT: gives the drive new files, and keeps their twins in /tmp/twins.
copyfiles() {
    local name
    for name in $(seq -f "$1%g.TXT" "$2"); do
        head -c $((RANDOM + 1)) /dev/urandom >"/tmp/twins/$name"
    done
    cp "/tmp/twins/$1"* "$drive"
}

# deletefiles PATTERN
deletefiles() {
    find "$drive" /tmp/twins -maxdepth 1 -name "$1" -delete
    ls -l "$drive" >/dev/null
}

replug() {
    umount "$drive"
    mount "$@" "$device" "$drive"
}

inuse() {
    local round file small=(method=custom kernelfile=marker.img)
    RANDOM=1
    mkdir /tmp/twins
    plugin used
    copyfiles OLD 12
    ends success "targetdrive=$device" "${small[@]}"
    replug -o sys_immutable
    deletefiles 'OLD?.TXT'
    ends success "targetdrive=$device" "${small[@]}"
    copyfiles NEW 40
    for round in A B C; do
        deletefiles "*$((RANDOM % 10)).TXT"
        ends success "targetdrive=$device" "${small[@]}"
        copyfiles $round $((RANDOM % 20 + 1))
    done
    ends success "targetdrive=$device" isofile=own.iso
    ends success "targetdrive=$device" method=custom "kernelfile=$kernel" initrdfile=marker.img "kernelopts=console=ttyS0 from=last"

    replug
    for file in /tmp/twins/*; do cmp "$file" "$drive/${file##*/}"; done
    fatisclean
}

# The image brings a file of the same name as one of the installer's.
namesake() {
    plugin fresh
    ends success "targetdrive=$device" isofile=live.iso
    replug
    cmp /usr/lib/syslinux/modules/bios/menu.c32 "$drive/menu.c32"
    fatisclean
}

livetree labelled
put labelled/isolinux/text.cfg <<<$'label a\nkernel /casper/vmlinuz\nappend initrd=/casper/initrd.img archisolabel=Busy'
makeiso labelled

# copyloop FIRST: copies a photo to the drive's top folder over and over, and deletes every tenth copy.
# The numbers of the copies that were made without an error go to /tmp/copied.
copyloop() {
    local number=$1
    until [ -e /tmp/stop ]; do
        number=$((number + 1))
        if cp photo.jpg "$drive/p$number.jpg" 2>/dev/null; then echo $number >>/tmp/copied; fi
        if [ $((number % 10)) = 0 ] && rm "$drive/p$number.jpg" 2>/dev/null; then
            sed -i "/^$number\$/d" /tmp/copied
        fi
    done
}

# Another program writes to the drive all through each installation.
busy() {
    local round loop number
    head -c 700K /dev/urandom >photo.jpg
    : >/tmp/copied
    plugin busy
    for round in 1 2 3 4 5; do
        rm -f /tmp/stop
        copyloop $((round * 1000)) &
        loop=$!
        if [ $round = 2 ]; then
            ends success "targetdrive=$device" isofile=labelled.iso
        else
            ends success "targetdrive=$device" method=custom "kernelfile=$kernel" initrdfile=marker.img "kernelopts=console=ttyS0 from=$round"
        fi
        touch /tmp/stop
        wait $loop
        fatisclean
        mount "$device" "$drive"
        while read -r number; do cmp photo.jpg "$drive/p$number.jpg"; done </tmp/copied
    done
    same BUSY "$(blkid -p -o value -s LABEL "$device")"
    [ "$(wc -l </tmp/copied)" -gt 40 ] || fail "only $(wc -l </tmp/copied) copies were made"
    umount "$drive"
}

guest() {
    case $1 in
    used) inguest inuse used ;;
    fresh) inguest namesake fresh ;;
    busy) inguest busy busy ;;
    esac
    boots "$1"
}

makedrive used vfat
makedrive fresh vfat
makedrive busy vfat 256
makeguest
sidebyside guest used fresh busy
holds busy.serial from=5
holds used.serial from=last
