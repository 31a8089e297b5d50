#!/usr/bin/env bash
# What only a real FAT driver and real partitions show: limits, labels, odd tables, failing installers.
. "$(dirname "$0")/../support/guest.sh"

makeliveiso

livetree big
head -c 24M /dev/urandom | put big/a/huge.bin
put big/z/after.txt <<<"still extracted"
makeiso big

# Its initrd takes more room than the drive can give, and it asks for a label that the drive lacks.
livetree heavy
head -c 24M /dev/urandom | put heavy/casper/initrd.img
sed -i 's/root=live:CDLABEL=DEMO/& archisolabel=HEAVY/' heavy/isolinux/text.cfg
makeiso heavy

# 7-Zip writes its one file for a while.
livetree slow
head -c 60M /dev/urandom | put slow/casper/filesystem.squashfs
(cd slow && 7z a -m0=BZip2 -ms=off ../slow.7z . >/dev/null)

livetree oversize
truncate -s 4G oversize/casper/system.squashfs
tar -C oversize --sparse -cf oversize.tar .
# The largest file that FAT holds, stored compressed.
livetree largest
truncate -s $((4096 * 1024 * 1024 - 1)) largest/casper/zeros.bin
xorriso -outdev largest.iso -map largest / -find /casper/zeros.bin -exec set_filter --zisofs -- 2>/dev/null

livetree twins
put twins/doc/en/guide <<<"in a new tree"
put twins/README <<<upper
put twins/readme <<<"lower case"
put twins/doc/Notes.txt <<<plain
put twins/doc/notes.txt.. <<<"ends in a dot"
put twins/isolinux/text.cfg <<<$'label a\nkernel /casper/vmlinuz\nappend archisolabel=Far_too_long_a_label'
makeiso twins

# Images that take more than their listing says, or more than a count of bytes shows: files stored
# compressed, an initrd among them; folders, long names and files that take inodes; names that differ
# only in case.
livetree zeros
head -c 60M /dev/zero | put zeros/casper/zeros.bin
xorriso -outdev zeros.iso -map zeros / -find /casper/zeros.bin -exec set_filter --zisofs -- 2>/dev/null
livetree packed
{ cat marker.img && head -c 60M /dev/zero; } | put packed/casper/initrd.img
xorriso -outdev packed.iso -map packed / -find /casper/initrd.img -exec set_filter --zisofs -- 2>/dev/null
livetree folders
for folder in $(seq -w 600); do put "folders/many/$folder/empty" </dev/null; done
makeiso folders
livetree longnames
mkdir longnames/long
(cd longnames/long && seq -w 3000 | sed 's/$/'"$(printf 'n%.0s' {1..231})"'/' | xargs touch)
tar -C longnames -cf longnames.tar .
livetree twofold
head -c 25M /dev/urandom | tee twofold/casper/POOL.BIN | put twofold/casper/pool.bin
makeiso twofold
livetree inodes
for file in $(seq 60); do put "inodes/empty/$file" </dev/null; done
makeiso inodes
livetree extra
head -c 1536K /dev/urandom | put extra/casper/extra.bin
makeiso extra

# fill MEGABYTES: another program leaves only that much room on the drive.
fill() {
    local free
    free=$(df -B1 --output=avail "$drive" | tail -n 1)
    head -c $((free - $1 * 1024 * 1024)) /dev/zero >"$drive/filler"
    sync
}

fullfat() {
    local status=0
    plugin small
    # The image would fit, but another program fills the drive while it is extracted.
    holdtool /usr/bin/7z "/media/u/Cl*small/brinvale-*"
    "$BRINVALE_PROGRAM" "targetdrive=$device" isofile=big.iso autoinstall=yes >/tmp/line 2>/tmp/errors &
    waituntil 120 test -e /tmp/held || fail "no extraction: $(cat /tmp/line /tmp/errors)"
    fill 12
    touch /tmp/go
    wait $! || status=$?
    freetool /usr/bin/7z
    same "exitstatus:installfailed, 1" "$(cat /tmp/line), $status"
    errors=/tmp/errors
    says "could not be written to $drive/: a/huge.bin"
    says "No space left on device"
    holds "$drive/z/after.txt" "still extracted"
    absent "$drive/a/huge.bin" "$drive"/brinvale-* "$drive"/*/brinvale-*

    # A persistence file is cut down to the room there is.
    rm -r "${drive:?}"/{casper,z,filler}
    ends success "targetdrive=$device" method=custom "kernelfile=$kernel" persistentspace=9999
    same ext2 "$(blkid -p -o value -s TYPE "$drive/casper-rw")"

    mount -o remount,ro "$drive"
    ends installfailed "targetdrive=$device" isofile=live.iso
    says "Read-only file system"
}

# An earlier system leaves too little room for the image: nothing of it is given up, and it still boots.
noroom() {
    local before
    plugin roomless
    ends success "targetdrive=$device" isofile=live.iso
    fill 8
    before=$(treeof "$drive"; head -c 512 "$device" | md5sum; head -c 440 "${device%1}" | md5sum)
    ends installfailed "targetdrive=$device" isofile=heavy.iso
    says "The files of this installation need 44 MB on $drive/, which has 8"
    same "" "$(blkid -p -o value -s LABEL "$device")"
    same "$before" "$(treeof "$drive"; head -c 512 "$device" | md5sum; head -c 440 "${device%1}" | md5sum)"
    fatisclean
}

# fillkept KILOBYTES: leaves only that much room that root can fill on an ext4 drive, beside the blocks that
# ext4 counts as free but keeps for its own records.
fillkept() {
    local free kept
    free=$(($(stat -f -c '%f * %S' "$drive")))
    kept=$(($(cat "/sys/fs/ext4/${device#/dev/}/reserved_clusters") * $(stat -f -c %S "$drive")))
    head -c $((free - kept - $1 * 1024)) /dev/zero >"$drive/filler"
    sync
}

# refused IMAGE [MEGABYTES]: on a drive with an earlier system, and only that much room left, the image is
# refused before anything of that system goes.
refused() {
    local before
    [ -z "${2:-}" ] || fill "$2"
    before=$(treeof "$drive"; head -c 512 "$device" | md5sum; head -c 440 "${device%1}" | md5sum)
    ends installfailed "targetdrive=$device" "isofile=$1"
    says "The files of this installation need"
    same "$before" "$(treeof "$drive"; head -c 512 "$device" | md5sum; head -c 440 "${device%1}" | md5sum)"
    rm -f "$drive/filler"
}

# What the run writes is weighed as an upper bound, so each of these images is refused while the earlier
# system is still there, and that still boots.
scant() {
    local image
    plugin "$1"
    ends success "targetdrive=$device" isofile=live.iso
    case $1 in
    scantfat)
        for image in zeros.iso packed.iso; do refused "$image" 20; done
        refused longnames.tar 1
        # With room for the folder's entries, twice over, it goes through.
        fill 11
        ends success "targetdrive=$device" isofile=longnames.tar
        rm "$drive/filler"
        # A file that another program holds open frees nothing when it goes.
        ends success "targetdrive=$device" isofile=big.iso
        exec 3<"$drive/a/huge.bin"
        refused big.iso 8
        exec 3<&-
        ends success "targetdrive=$device" isofile=big.iso
        ;;
    scantfat16) refused folders.iso 12 ;;
    scantext)
        refused zeros.iso 20
        refused twofold.iso 40
        fillkept 1024
        refused extra.iso
        ;;
    scantinodes)
        refused inodes.iso
        says "new files and folders on $drive/, which has room for"
        ;;
    esac
    umount "$drive"
}

scantfat() { scant scantfat; }
scantfat16() { scant scantfat16; }
scantext() { scant scantext; }
scantinodes() { scant scantinodes; }

namesandlabels() {
    plugin twins
    ends success "targetdrive=$device" isofile=twins.iso
    holds "$drive/doc/en/guide" "in a new tree"
    holds "$drive/readme" "lower case"
    holds "$drive/doc/notes.txt" "ends in a dot"
    same FAR_TOO_LON "$(blkid -p -o value -s LABEL "$device")"
    holds "$drive/syslinux.cfg" "archisolabel=FAR_TOO_LON"

    # Refused before the earlier system goes.
    ends installfailed "targetdrive=$device" isofile=oversize.tar
    says "$drive/casper/system.squashfs is too large for the file system on $drive/, which holds files of up to"
    says "File too large"
    holds "$drive/syslinux.cfg" "archisolabel=FAR_TOO_LON"
    # One that FAT holds is weighed by its room, although its stored data and it are more together.
    ends installfailed "targetdrive=$device" isofile=largest.iso
    says "The files of this installation need 4097 MB on $drive/"
    holds "$drive/syslinux.cfg" "archisolabel=FAR_TOO_LON"

    # Through the kernel's FAT driver, the loader is installed without mtools.
    rm /usr/bin/mcopy
    ends success "targetdrive=$device" isofile=live.iso
    test -f "$drive/ldlinux.sys"
}

tables() {
    plugin gpt
    echo "default old" >"$drive/syslinux.cfg"
    cp marker.img "$drive/brvkern"
    sync
    head -c 512 "$device" >/tmp/bootsector
    ends installfailed "targetdrive=$device" imgfile=marker.img
    says "GPT partition table"
    says "set it up anew with an MBR partition table"
    same $'brvkern\nsyslinux.cfg' "$(ls -A "$drive")"
    holds "$drive/syslinux.cfg" "default old"
    cmp marker.img "$drive/brvkern"
    cmp -n 512 /tmp/bootsector "$device"

    # The partition's boot sector is the disk's first sector too. The drive is pulled without unmounting.
    plugin zero
    ends success "targetdrive=$device" method=custom "kernelfile=$kernel" initrdfile=marker.img kernelopts=console=ttyS0
    cp zero.disk pulled.disk

    plugin bare ""
    ends success "targetdrive=$device" method=custom "kernelfile=$kernel" initrdfile=marker.img kernelopts=console=ttyS0
    umount "$drive"

    # A partition with a two-digit number, marked by fdisk, on a disk whose first partition is active.
    rm /usr/sbin/sfdisk
    plugin tenth 10
    ends success "targetdrive=$device" method=custom "kernelfile=$kernel" initrdfile=marker.img kernelopts=console=ttyS0
    umount "$drive"
}

# Drives that the installers take but the loader cannot start from are refused before anything changes.
# A FAT32 small enough to keep its size in the boot sector's 16-bit field is one; one just above the limit
# of clusters is written, and boots.
unbootable() {
    local row before
    waituntil 60 diskof sectors >/dev/null
    mkfs.vfat -F 32 -S 2048 -s 1 "$(diskof sectors)1" >/dev/null
    for row in "few:has fewer clusters than the boot loader needs" "tiny:has fewer clusters than the boot loader needs" "sectors:has sectors of 2048 bytes, but the boot loader needs sectors of 512" "bigalloc:uses bigalloc" \
        "fat16many:has more clusters than the boot loader reads as FAT16" "pastend:claims more room than its partition has"; do
        plugin "${row%%:*}"
        echo precious >"$drive/keep.txt"
        sync
        before=$(treeof "$drive"; head -c 1M "${device%1}" | md5sum)
        ends installfailed "targetdrive=$device" method=custom "kernelfile=$kernel"
        says "on $device ${row#*:}"
        says "format it anew"
        same "$before" "$(treeof "$drive"; head -c 1M "${device%1}" | md5sum)"
        umount "$drive"
    done
    plugin enough
    ends success "targetdrive=$device" method=custom "kernelfile=$kernel" initrdfile=marker.img kernelopts=console=ttyS0
    umount "$drive"
}

# labelled: the mlabel that wrote its number to /tmp/labelling runs no longer.
labelled() {
    [ "$(awk '{ print $3 }' "/proc/$(cat /tmp/labelling)/stat" 2>/dev/null)" != S ]
}

# mountoptions FOLDER...: the options of the mounts there, the mount's own and its file system's.
mountoptions() {
    local folder
    for folder; do findmnt -n -o OPTIONS -M "$folder"; done
}

# mlabel writes behind the mount while other writers are kept out, through every mount of the drive. A
# run that ends meanwhile, by a signal to it, to it and its guard at once as when a session ends, or by
# its guard's end, lets them back in with every option that the mounts had.
heldout() {
    local row signal run guard folder options status twin=/media/u/twin
    plugin held
    # Strict access times show as no option at all, and a remount with nodiratime would drop them.
    mount -o remount,nosymfollow,lazytime,strictatime,nodiratime "$device" "$drive"
    mkdir "$twin"
    mount -o noexec,noatime "$device" "$twin"
    options=$(mountoptions "$drive" "$twin")
    mv /usr/bin/mlabel /usr/bin/mlabel.real
    # shellcheck disable=SC2016 # the wrapper expands them
    printf '#!/bin/sh\necho $$ >/tmp/labelling\nuntil [ -e /tmp/go ]; do sleep 0.1; done\nexec mlabel.real "$@"\n' |
        install /dev/fd/0 /usr/bin/mlabel
    for row in KILL:program TERM:program TERM:together INT:together HUP:together KILL:guard; do
        signal=${row%:*}
        rm -f /tmp/labelling /tmp/go
        # In a group of its own, with SIGINT not ignored as it is for a job in the background.
        env --default-signal setsid "$BRINVALE_PROGRAM" "targetdrive=$device" isofile=twins.iso autoinstall=yes \
            >/tmp/line 2>/tmp/errors &
        run=$!
        waituntil 120 test -s /tmp/labelling || fail "mlabel was not started"
        for folder in "$drive" "$twin"; do
            if touch "$folder/during" 2>/dev/null; then fail "$folder took a write while mlabel ran"; fi
        done
        guard=$(pgrep -P $run -x sh)
        case ${row#*:} in
        program) kill -"$signal" $run ;;
        together) kill -"$signal" -- -$run "$guard" ;;
        guard) kill -"$signal" "$guard" && touch /tmp/go ;;
        esac
        status=0
        wait $run || status=$?
        # mlabel ends with the program, as everything that it started does.
        waituntil 5 labelled || fail "mlabel was left running: $row"
        waituntil 10 touch "$drive/after$signal${row#*:}" "$twin/twin$signal${row#*:}" ||
            fail "the drive stayed read-only: $row"
        same "$options" "$(mountoptions "$drive" "$twin")"
        errors=/tmp/errors
        case $row in
        KILL:guard)
            same "exitstatus:installfailed, 1" "$(cat /tmp/line), $status"
            says "A process that this program started to keep $drive/ safe was stopped while the drive was written."
            ;;
        KILL:*) ;;
        *)
            # A script that stopped the run still gets its answer.
            same "exitstatus:installfailed, $((128 + $(kill -l "$signal")))" "$(cat /tmp/line), $status"
            says "The installation was stopped before it was finished."
            ;;
        esac
        # Only SIGKILL leaves the staging folder, for the next run to take away.
        [ "$row" = KILL:program ] || absent "$drive"/brinvale-*
    done
    umount "$twin"
    mv /usr/bin/mlabel.real /usr/bin/mlabel
    ends success "targetdrive=$device" isofile=twins.iso
    same FAR_TOO_LON "$(blkid -p -o value -s LABEL "$device")"
    same "$(sed -n 1p <<<"$options")" "$(mountoptions "$drive")"
    fatisclean
}

# The user ejects the drive while the program works on it. A desktop's unmount must be refused; a lazy
# one, as after a pull, gets through, and then nothing may count as done.
ejected() {
    local temp=/tmp/ejected run status=0
    plugin ejected
    echo precious >"$drive/keep.txt"
    mkdir "$temp"
    TMPDIR=$temp "$BRINVALE_PROGRAM" "targetdrive=$device" isofile=big.iso autoinstall=yes >/tmp/line 2>/tmp/errors &
    run=$!
    waituntil 60 compgen -G "$temp/brinvale-*" >/dev/null
    if umount "$drive" 2>/dev/null; then fail "the drive could be unmounted during the installation"; fi
    umount -l "$drive"
    wait $run || status=$?
    same "exitstatus:installfailed, 1" "$(cat /tmp/line), $status"
    errors=/tmp/errors
    says "$device was unmounted during the installation."
    mount "$device" "$drive"
    holds "$drive/keep.txt" precious
}

# A USB drive that holds the running system's /boot is neither offered nor written; another one is.
systemdisk() {
    local system before
    plugin system
    system=$device
    umount "$drive"
    mount "$system" /boot
    put /boot/syslinux.cfg <<<"the system's own"
    before=$(treeof /boot)
    mkdir -p /dev/disk/by-id
    ln -s "../../${system#/dev/}" /dev/disk/by-id/usb-System-part1
    ends installfailed imgfile=marker.img
    says "No USB flash drives were found."
    ends installfailed "targetdrive=$system" imgfile=marker.img
    says "$system is on the disk that this system runs from. Choose another drive."
    same "$before" "$(treeof /boot)"

    plugin other
    ln -s "../../${device#/dev/}" /dev/disk/by-id/usb-Other-part1
    ends success imgfile=marker.img
    cmp marker.img "$drive/brvinit"
    same "$before" "$(treeof /boot)"
}

# The installer and mlabel add their entries behind the mounted file system's back. Whether the top
# directory's last cluster has room for them must make no difference.
crowded() {
    local row
    plugin crowded
    umount "$drive"
    for row in 14:imgfile=marker.img 15:imgfile=marker.img 16:isofile=twins.iso; do
        mkfs.vfat -F 32 -s 1 "$device" >/dev/null
        mount "$device" "$drive"
        (cd "$drive" && seq "${row%:*}" | xargs touch)
        df "$drive" >/dev/null
        ends success "targetdrive=$device" "${row#*:}"
        fatisclean
    done
}

writing() { test -s "$drive"/brinvale-*/files/casper/filesystem.squashfs; }
gone() { ! pgrep -f p7zip >/dev/null; }

# One run at a time on a drive, by either of its partitions, while a run on another drive goes ahead.
# A run that is killed leaves nothing running, and the next run takes its staging folder away.
oneatatime() {
    local first other left
    plugin another
    other=$device
    plugin halves
    mkdir /media/u/second
    mount "${device%1}2" /media/u/second
    holdtool /usr/bin/7z "/media/u/Cl*halves/brinvale-*"
    "$BRINVALE_PROGRAM" "targetdrive=$device" isofile=live.iso autoinstall=yes >/tmp/line 2>/tmp/errors &
    first=$!
    waituntil 60 test -e /tmp/held
    for name in "$device" "${device%1}2"; do
        ends installfailed "targetdrive=$name" method=custom "kernelfile=$kernel" initrdfile=marker.img
        says "Another installation is writing to $name."
    done
    same "" "$(ls -A /media/u/second)"
    ends success "targetdrive=$other" imgfile=marker.img
    touch /tmp/go
    wait $first || fail "the first run: $(cat /tmp/line /tmp/errors)"
    freetool /usr/bin/7z

    "$BRINVALE_PROGRAM" "targetdrive=$device" isofile=slow.7z autoinstall=yes >/tmp/line 2>/tmp/errors &
    # The emulated machine may be slow to reach the large file when the host is busy.
    waituntil 180 writing || fail "no extraction: $(cat /tmp/line /tmp/errors)"
    kill -KILL $!
    wait $! || true
    waituntil 5 gone || fail "7-Zip goes on after the program was killed"
    left=("$drive"/brinvale-*)
    test -d "${left[0]}"
    mkdir "$drive/brinvale-Belowx"
    mount -t tmpfs below "$drive/brinvale-Belowx"
    touch "$drive/brinvale-Belowx/file"
    # FAT keeps no owner or mode, so a user's folder of a like name looks like the run's own.
    mkdir "$drive/brinvale-images" "$drive/brinvale-backup"
    touch "$drive/brinvale-images/photo"
    ends success "targetdrive=$device" method=custom "kernelfile=$kernel" initrdfile=marker.img
    absent "${left[@]}"
    test -f "$drive/brinvale-Belowx/file"
    test -f "$drive/brinvale-images/photo"
    test -d "$drive/brinvale-backup"
    umount "$drive/brinvale-Belowx"
    fatisclean

    plugin linux
    (umask 077 && mkdir "$drive/brinvale-secret")
    touch "$drive/brinvale-secret/key"
    ends success "targetdrive=$device" method=custom "kernelfile=$kernel" initrdfile=marker.img
    test -f "$drive/brinvale-secret/key"
}

makedrive small vfat 48
makedrive roomless vfat 48
makedrive ejected vfat
makedrive twins vfat
makedrive crowded vfat
makedrive gpt vfat
makedrive system vfat
makedrive other vfat
makedrive another vfat
makedrive linux ext4
truncate -s 192M halves.disk
printf '%s\n' "start=$firstsector, size=95MiB, type=c" "type=c" | sfdisk -q halves.disk
for start in $firstsector $((firstsector + 95 * 2048)); do
    mkfs.vfat -F 32 -s 1 -h "$start" --offset "$start" halves.disk $((95 * 1024)) >/dev/null 2>&1
done
makedrive few vfat 96 -s 8
# Partitions of 31 and 33 MiB: 62478 and 66512 clusters.
makedrive tiny vfat 32 -s 1
makedrive enough vfat 34 -s 1
makedrive held vfat
makedrive scantfat vfat
makedrive scantfat16 vfat 160 -F 16 -s 64
makedrive scantext ext4
makedrive scantinodes ext4 160 -T largefile4
makedrive sectors vfat 160
makedrive bigalloc ext4 96 -O bigalloc -C 16384
# sectors DISK COUNT: the FAT's count of sectors, in its 32-bit field.
sectors() {
    python3 -c 'import sys; d = open(sys.argv[1], "r+b"); d.seek(int(sys.argv[2]) + 19); d.write(bytes(2)); d.seek(int(sys.argv[2]) + 32); d.write(int(sys.argv[3]).to_bytes(4, "little"))' \
        "$1" $((firstsector * 512)) "$2"
}
# Both are FAT16 to the kernel, but the loader counts 79,000 clusters in the one, and reads past the end of
# the other.
truncate -s 40M fat16many.disk
sfdisk -q fat16many.disk <<<"start=$firstsector, type=6"
mkfs.vfat -F 16 -s 1 -h $firstsector --offset $firstsector fat16many.disk 32000 >/dev/null
sectors fat16many.disk $((39 * 2048))
makedrive pastend vfat 32 -F 16 -s 4
sectors pastend.disk $((62 * 2048))
echo "label: gpt
start=$firstsector, size=94MiB" | sfdisk -q --wipe never --wipe-partitions never gpt.disk 2>/dev/null
head -c 1M gpt.disk >gpt.before
truncate -s 64M zero.disk
mkfs.vfat -I --mbr=y zero.disk >/dev/null
mkfs.vfat -C bare.disk 65536 >/dev/null
truncate -s 96M tenth.disk
printf '%s\n' "size=1MiB, bootable" type=5 size=1MiB{,,,,} type=c | sfdisk -q tenth.disk
start=$(sfdisk -d tenth.disk | sed -n 's/.*disk10 : start= *\([0-9]*\).*/\1/p')
mkfs.vfat -h "$start" --offset "$start" tenth.disk 65536 >/dev/null 2>&1

guest() {
    case $1 in
    fullfat) inguest fullfat small ;;
    noroom) inguest noroom roomless ;;
    namesandlabels) inguest namesandlabels twins ;;
    tables) inguest tables gpt zero bare tenth ;;
    crowded) inguest crowded crowded ;;
    systemdisk) inguest systemdisk system other ;;
    ejected) inguest ejected ejected ;;
    oneatatime) inguest oneatatime halves another linux ;;
    unbootable) inguest unbootable few tiny sectors bigalloc fat16many pastend enough ;;
    heldout) inguest heldout held ;;
    scant*) inguest "$1" "$1" ;;
    esac
}
makeguest
sidebyside guest fullfat noroom namesandlabels tables crowded systemdisk ejected oneatatime unbootable heldout \
    scantfat scantfat16 scantext scantinodes

cmp -n 1M gpt.before gpt.disk
same tenth.disk10 "$(sfdisk -d tenth.disk | awk '/bootable/ { print $1 }')"
sidebyside boots bare tenth pulled enough roomless scantfat scantfat16 scantext scantinodes
for drive in roomless scantfat scantfat16 scantext scantinodes; do holds "$drive.serial" "console=ttyS0 quiet"; done
