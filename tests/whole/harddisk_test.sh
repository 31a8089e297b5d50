#!/usr/bin/env bash
# Hard-disk mode in the guest: the real program edits a real GRUB 2, which then boots our entry.
. "$(dirname "$0")/../support/guest.sh"
bus=virtio

makemarker
livetree live
put live/isolinux/text.cfg <<'CFG'
label live
  menu label It's "$HOME"; { halt } \
  kernel /casper/vmlinuz
  append initrd=/casper/initrd.img console=ttyS0 root=live:CDLABEL=DEMO archisolabel=DEMO quiet a=$b;halt c={d} e="f g" h=i&j|k<l>
label dashed
  menu label --users=nobody
  kernel /casper/vmlinuz
  append it's "open
CFG
makeiso live
makefloppy floppy.img

# makesystem NAME BOOTFOLDER DEFAULTENTRY: a disk with GRUB 2 in its first partition, and a second one.
uuid=5e55e55e-0000-4000-8000-00000000000
makesystem() {
    put "$1.d/$2/grub/grub.cfg" <<CFG
set default=$3
set timeout=0
menuentry "The system" {
    halt
}
CFG
    put "$1.d/$2/vmlinuz" <<<"the system's kernel"
    put "$1.d/$2/initrd.img" <<<"the system's initrd"
    truncate -s 130M "$1.disk"
    printf '%s\n' "start=$firstsector, size=64MiB" size=64MiB | sfdisk -q "$1.disk"
    mkfs.ext4 -q -d "$1.d" -L FIRST -U "${uuid}1" -E offset=$((1 << 20)) "$1.disk" 64M
    mkfs.ext4 -qF -L SECOND -U "${uuid}2" -E offset=$((65 << 20)) "$1.disk" 64M >/dev/null
    grub-mkimage -O i386-pc -o core.img -p "(hd0,1)/$2/grub" biosdisk part_msdos ext2 normal linux linux16 halt
    dd if=/usr/lib/grub/i386-pc/boot.img of="$1.disk" bs=440 count=1 conv=notrunc status=none
    dd if=core.img of="$1.disk" bs=512 seek=1 conv=notrunc status=none
}

# installinto ROOTDEVICE [BOOTDEVICE [FOLDER]]: runs the program on a system that has these as "/" and
# "/boot", or with that folder of BOOTDEVICE bound onto /boot.
installinto() {
    local path root=/mnt/${1##*/} whole=/mnt/whole
    mkdir "$root"
    mount "$1" "$root"
    mkdir -p "$root/boot"
    if [ $# = 3 ]; then
        mkdir "$whole"
        mount "$2" "$whole"
        mount --bind "$whole/$3" "$root/boot"
    elif [ $# = 2 ]; then
        mount "$2" "$root/boot"
    fi
    for path in /usr /etc /dev /proc /sys /tmp /run /scratch "${BRINVALE_PROGRAM%/*}"; do
        mkdir -p "$root$path"
        mount --bind "$path" "$root$path"
    done
    cp -a /bin /sbin /lib /lib64 "$root"

    same exitstatus:success "$(chroot "$root" "$BRINVALE_PROGRAM" installtype=hdd "${source:-isofile=/scratch/live.iso}" autoinstall=yes)"
    holds /etc/xdg/Brinvale.conf Location=/
    same "the system's kernel the system's initrd" "$(cat "$root"/boot/{vmlinuz,initrd.img} | paste -sd ' ')"
    cp "$root/boot/grub/grub.cfg" "${FUNCNAME[1]}.cfg"
    umount -R "$root"
    [ $# != 3 ] || umount "$whole"
}

joined() {
    installinto /dev/vda1
}

separate() {
    installinto /dev/vda2 /dev/vda1
}

# /boot bound onto itself, as to make it read-only, and bound from a folder of a partition of its own.
boundself() {
    installinto /dev/vda1 /dev/vda1 boot
}

boundfolder() {
    installinto /dev/vda2 /dev/vda1 sysboot
}

floppy() {
    source=imgfile=/scratch/floppy.img installinto /dev/vda1
}

installandboot() {
    inguest "$1" "$1"
    boots "$1"
}

# One starts our default entry, the other the entry after it: the image's own, on the other partition.
makesystem joined boot Brinvale
makesystem separate . 2
makesystem floppy boot Brinvale
makesystem boundself boot Brinvale
makesystem boundfolder sysboot Brinvale
makeguest
sidebyside installandboot joined separate floppy boundself boundfolder

grub-script-check joined.cfg
holds separate.cfg $'\tset root=(hd0,1)'
holds separate.cfg $'\tlinux  /brvkern console=ttyS0'
# The live system finds its files on "/", whichever partition GRUB starts the kernel from.
holds separate.serial "BOOT_IMAGE=(hd0,2)/casper/vmlinuz console=ttyS0 root=live:UUID=${uuid}2 archisolabel=SECOND"
# GRUB itself moves the quotes of a value with blanks around the whole word; the kernel reads both alike.
# shellcheck disable=SC2016
holds joined.serial 'BOOT_IMAGE=/boot/brvkern console=ttyS0 root=live:UUID='"${uuid}1"' archisolabel=FIRST quiet a=$b;halt c={d} "e=f g" h=i&j|k<l> END'
# Under GRUB 2, memdisk starts the floppy only when loaded with the 16-bit commands.
holds floppy.cfg $'\tlinux16 '
holds floppy.cfg $'\tinitrd16 '
holds floppy.serial "$marker floppy END"
# GRUB finds the files of a bound /boot in the folder that the mount shows.
holds boundself.serial "BOOT_IMAGE=/boot/brvkern console=ttyS0"
holds boundfolder.cfg $'\tset root=(hd0,1)'
holds boundfolder.serial "BOOT_IMAGE=/sysboot/brvkern console=ttyS0 root=live:UUID=${uuid}2"
