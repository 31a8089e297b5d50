#!/usr/bin/env bash
# The main job: the real program writes USB drives in the guest, and each of them then boots.
. "$(dirname "$0")/../support/guest.sh"

makeliveiso
makefloppy floppy.img

# An image with a configuration of its own, made for a graphical menu module that our loader cannot run.
ownimage() {
    put "$1/live/vmlinuz" <"$kernel"
    put "$1/live/initrd.img" <marker.img
    put "$1/vesamenu.c32" <<<"from another release"
    put "$1/$2" <<CFG
ui vesamenu.c32
timeout 5
label own
  linux /live/vmlinuz
  initrd /live/initrd.img
  append console=ttyS0 quiet from=$1
CFG
    makeiso "$1"
}
ownimage ownfat syslinux/syslinux.cfg
ownimage ownext isolinux.cfg

# Laid out as Debian live: a live system beside an installer, whose files come first by their names. The
# live entry is reached only through a "config" line, and neither the submenu nor "Back.." names a kernel.
put beside/live/vmlinuz <"$kernel"
put beside/live/initrd.img <marker.img
head -c 1M /dev/zero | put beside/install/vmlinuz
head -c 1M /dev/zero | put beside/install/gtk/initrd.gz
put beside/isolinux/isolinux.cfg <<<$'path \ninclude menu.cfg\ndefault vesamenu.c32\nprompt 0\ntimeout 0'
put beside/isolinux/menu.cfg <<CFG
menu title Boot menu
include stdmenu.cfg
label live
  menu label ^Live systems
  config live.cfg
menu begin install
  menu label ^Installer
  label mainmenu
    menu label ^Back..
    menu exit
  include install.cfg
menu end
label hd
  menu label Boot from first hard disk
  localboot 0x80
CFG
put beside/isolinux/stdmenu.cfg <<<$'menu background splash.png\nmenu color title * #FFFFFFFF *'
put beside/isolinux/live.cfg <<CFG
label live-amd64
  menu label ^Live system (amd64)
  menu default
  linux /live/vmlinuz
  initrd /live/initrd.img
  append boot=live components console=ttyS0 quiet
CFG
put beside/isolinux/install.cfg <<<$'label install\n  menu label ^Install\n  linux /install/vmlinuz\n  initrd /install/gtk/initrd.gz\n  append vga=788 --- quiet'
put beside/boot/grub/grub.cfg <<'CFG'
source /boot/grub/config.cfg
menuentry "Live system (amd64)" --hotkey=l {
	linux	/live/vmlinuz boot=live components console=ttyS0 findiso=${iso_path}
	initrd	/live/initrd.img
}
menuentry --hotkey=g 'Graphical install' {
	linux	/install/vmlinuz vga=788 --- quiet
	initrd	/install/gtk/initrd.gz
}
CFG
put beside/boot/grub/config.cfg <<<'set menu_color_normal=cyan/blue'
makeiso beside

# A memory test beside the live system, named as memtest86+ names it: syslinux starts a .bin by its name
# as a boot sector, but memtest86+ is a Linux kernel.
put memtest/boot/memtest.bin <"$BRINVALE_KIT/boot/memtest86+x64.bin"
put memtest/live/vmlinuz <"$kernel"
put memtest/live/initrd.img <marker.img
put memtest/isolinux/isolinux.cfg <<CFG
label memtest
  menu label Memory test
  LINUX /boot/memtest.bin
label live
  linux /live/vmlinuz
  initrd /live/initrd.img
  append console=ttyS0 quiet
CFG
makeiso memtest

# The default is what ifmem picks, whose initrds are layered; the image stores its files compressed, the
# init script among them.
put layered/live/vmlinuz <"$kernel"
packinitrd layered.d layered/live/base.img <<INIT
mount -t proc proc /proc
echo "$marker \$(cat /proc/cmdline) \$(cat /layer.txt) END"
poweroff -f
INIT
mkdir layer.d
echo "from the layer" >layer.d/layer.txt
(cd layer.d && echo layer.txt | cpio --quiet -o -H newc) | gzip >layered/live/layer.gz
seq 20000 | put layered/live/notes.txt
put layered/isolinux/isolinux.cfg <<CFG
label pick
  kernel /isolinux/ifmem.c32
  append 64M live noram
label noram
  linux /live/vmlinuz
  initrd /live/base.img
  append console=ttyS0 quiet noram
label live
  linux /live/vmlinuz
  append initrd=/live/base.img,/live/layer.gz console=ttyS0 quiet
CFG
xorriso -outdev layered.iso -map layered / -find / -type f -exec set_filter --zisofs -- 2>/dev/null

# installon NAME OPTION...
installon() {
    plugin "$1"
    echo precious >"$drive/keep.txt"
    ends success "targetdrive=$device" "${@:2}"
    umount "$drive"
}

images() {
    # No drive is named: the program must find the partition by itself, through udev's links.
    plugin isofat
    export SYSTEMD_IGNORE_CHROOT=1
    /lib/systemd/systemd-udevd --daemon 2>/dev/null
    udevadm trigger --subsystem-match=block --settle
    udevadm control --exit
    echo precious >"$drive/keep.txt"
    ends success isofile=live.iso persistentspace=8
    same ext2 "$(blkid -p -o value -s TYPE "$drive/casper-rw")"
    same 8388608 "$(stat -c %s "$drive/casper-rw")"
    blkid -o value -s UUID "$device" >isofat.uuid
    absent "$drive/debian"
    umount "$drive"
}

imagesonext() {
    # The user's file has other names where extlinux writes its own: it must give up those names.
    plugin isoext
    echo precious >"$drive/keep.txt"
    ln "$drive/keep.txt" "$drive/ldlinux.sys"
    ln "$drive/keep.txt" "$drive/ldlinux.c32"
    umount "$drive"
    installon isoext isofile=live.iso lang=de
    # A second installation replaces the first one's loader and menu.
    installon ownext isofile=live.iso
    installon ownext isofile=ownext.iso
}

others() {
    installon ownfat isofile=ownfat.iso
    installon beside isofile=beside.iso
    installon custom method=custom "kernelfile=$kernel" initrdfile=marker.img "kernelopts=console=ttyS0 quiet a=b=c"
    installon floppy imgfile=floppy.img
    installon memtest isofile=memtest.iso
    installon layered isofile=layered.iso
    plugin layered
    cmp layered/live/notes.txt "$drive/live/notes.txt"
    umount "$drive"
}

guest() {
    case $1 in
    images) inguest images isofat ;;
    imagesonext) inguest imagesonext isoext ownext ;;
    others) inguest others ownfat beside custom floppy memtest layered ;;
    esac
}

unharmed() {
    # Past the boot code, the sectors before the partition differ in the active flag alone.
    same "7 0 200" "$(cmp -l -i 440 -n $((firstsector * 512 - 440)) "$1.before" "$1.disk" | xargs)"
    cmp -n 440 "$1.disk" /usr/lib/syslinux/mbr/mbr.bin

    dd if="$1.disk" of="$1.part" bs=1M skip=1 conv=sparse status=none
    if [[ $1 = *ext ]]; then
        e2fsck -fn "$1.part" >"$1.fsck" 2>&1 || fail "$1: $(cat "$1.fsck")"
        same precious "$(debugfs -R 'cat keep.txt' "$1.part" 2>/dev/null)"
    else
        # The installer leaves FAT32's backup boot sector as it was, which fsck remarks on.
        dd if="$1.part" of="$1.part" bs=512 count=1 seek=6 conv=notrunc status=none
        fsck.vfat -n "$1.part" >"$1.fsck" || fail "$1: $(cat "$1.fsck")"
        same precious "$(mtype -i "$1.part" ::keep.txt)"
    fi
}

# screenof NAME: the text on the screen of that machine, asked of its monitor at NAME.monitor.
screenof() {
    python3 - "$1" <<'PYTHON'
import socket, sys, time
with socket.socket(socket.AF_UNIX) as monitor:
    monitor.connect(sys.argv[1] + ".monitor")
    monitor.sendall(b'pmemsave 0xb8000 4000 "%s.vga"\n' % sys.argv[1].encode())
    time.sleep(1)
text = open(sys.argv[1] + ".vga", "rb").read()[::2].decode("cp437")
lines = (text[at:at + 80].rstrip(" \0") for at in range(0, len(text), 80))
print("\n".join(line for line in lines if line and line.isprintable()))
PYTHON
}

# screenshows NAME TEXT
screenshows() {
    screenof "$1" 2>/dev/null | grep -qF "$2"
}

# sendkey NAME KEY: as if the key were pressed on that machine's keyboard.
sendkey() {
    python3 - "$@" <<'PYTHON'
import socket, sys, time
with socket.socket(socket.AF_UNIX) as monitor:
    monitor.connect(sys.argv[1] + ".monitor")
    monitor.sendall(b"sendkey %s\n" % sys.argv[2].encode())
    time.sleep(0.5)
PYTHON
}

# The drive's first entry after its own is the memory test, which then shows its screen.
startsmemtest() {
    local machine status=0
    attach memtest
    qemu-system-x86_64 "${attached[@]}" -m 512 -vga std -snapshot -monitor unix:memtest.monitor,server,nowait \
        2>memtest.errors &
    machine=$!
    if waituntil 120 screenshows memtest "Memory test"; then
        sendkey memtest down
        sendkey memtest ret
        waituntil 120 screenshows memtest "Memtest86+ v" || status=1
    else
        status=1
    fi
    screenof memtest >memtest.screen 2>&1 || true
    kill $machine 2>/dev/null || true
    wait $machine || true
    [ $status = 0 ] || fail "the memory test does not start: $(cat memtest.screen memtest.errors)"
}

drives=(isofat beside isoext ownfat ownext custom floppy layered memtest)
for name in "${drives[@]}"; do
    makedrive "$name" "$([[ $name = *ext ]] && echo ext4 || echo vfat)"
    head -c 1M "$name.disk" >"$name.before"
done
makeguest
sidebyside guest images imagesonext others
startsmemtest &
memtest=$!
sidebyside boots "${drives[@]:0:${#drives[@]}-1}"
wait $memtest

holds isofat.serial "quiet root=live:UUID=$(cat isofat.uuid) persistent END"
holds isoext.serial "BOOT_IMAGE=/brvkern initrd=/brvinit console=ttyS0"
holds beside.serial "initrd=/brvinit boot=live components console=ttyS0 quiet END"
holds ownfat.serial from=ownfat
holds ownext.serial from=ownext
holds custom.serial "console=ttyS0 quiet a=b=c END"
holds layered.serial "initrd=/brvinit console=ttyS0 quiet from the layer END"
for name in "${drives[@]}"; do unharmed "$name"; done
