#!/usr/bin/env bash
# Installing on the hard disk and removing it again, answering the real program's boxes.
. "$(dirname "$0")/../support/common.sh"

makeliveiso
put /boot/vmlinuz <<<"the system's kernel"
printf 'set timeout=5\r\n# caf\351\nmenuentry "The system" {\n}' | put /boot/efi/grub.cfg
chmod 400 /boot/efi/grub.cfg
put /boot/grub/menu.lst <<<$'hiddenmenu\ntimeout 3\ntitle The system'
ln -s ../efi/grub.cfg /boot/grub/grub.cfg

machine() {
    ls -A /
    treeof /boot /etc/xdg
}
before=$(machine)

# answer KEY [TITLE]: starts the program again, answers its offer, and closes the box that follows.
answer() {
    "$BRINVALE_PROGRAM" autoinstall=yes &
    press "Brinvale Uninstaller" "$1"
    [ $# = 1 ] || press "$2" Return
    wait $!
}
# refused: starts the program again, accepts its offer, and closes the box that tells why nothing went.
refused() {
    local asked
    "$BRINVALE_PROGRAM" autoinstall=yes &
    asked=$(findwindow "Brinvale Uninstaller")
    press "Brinvale Uninstaller" Return
    answered() { findwindow "Brinvale Uninstaller" | grep -vqx "$asked"; }
    waituntil 30 answered || fail "no second box"
    press "Brinvale Uninstaller" Return
    wait $!
}
startdisplay

ends success installtype=hdd isofile=live.iso persistentspace=8
holds /boot/grub/menu.lst "title Brinvale"
test -s /boot/casper-rw
holds /boot/efi/grub.cfg 'menuentry "Brinvale"'
test -f /casper/vmlinuz
installed=$(machine)

QT_QPA_PLATFORM=offscreen ends installfailed installtype=hdd isofile=live.iso
says "Brinvale is currently installed."
answer Escape
same "$installed" "$(machine)"
answer Return "Uninstallation Complete"
same "$before" "$(machine)"

# A run that fails after it has put files on the disk can be removed as well.
ends installfailed installtype=hdd "isofile=$BRINVALE_KIT/usr/lib/memtest86+/memtest86+x64.iso"
says "No entry of the boot menu has its kernel on /dev/sda2."
test -f /EFI/BOOT/bootx64.efi
answer Return "Uninstallation Complete"
same "$before" "$(machine)"

# One that fails before that leaves no mark.
ends installfailed installtype=hdd isofile=marker.d/init
same "$before" "$(machine)"

# An image with a whole root tree, and with names that the system or the program would take for its own.
livetree tree
systemnames=(bin/sh etc/{passwd,shadow,fstab,new/file} home/u/.bashrc lib/x lib64/x sbin/new usr/bin/new
    usr/lib/new srv/new opt/new root/.profile var/lib/new mnt/new vmlinuz)
for name in "${systemnames[@]}" boot/{vmlinuz-lts,brvpathl.txt/x,brvfilel.txt/x} kernel-1 data/file; do
    put "tree/$name" <<<theirs
done
makeiso tree
put /home/u/.bashrc <<<mine
ln -s boot/vmlinuz /vmlinuz
before=$(machine)
# Each of those paths on this system and every folder on the way there, as it is: a change, a
# replacement, a link followed or made shows in the kind, mode, link target, inode, time or contents.
systemfiles() {
    local path
    for path in "${systemnames[@]}"; do
        while [ "$path" != . ]; do
            if [ ! -e "/$path" ] && [ ! -L "/$path" ]; then
                echo "/$path absent"
            elif [ -d "/$path" ] && [ ! -L "/$path" ]; then
                stat -c '%n %F %a %i' "/$path"
            else
                stat -c '%n %F %a %N %i %Z' "/$path"
                [ ! -f "/$path" ] || md5sum "/$path"
            fi
            path=$(dirname "$path")
        done
    done | sort -u
}
system=$(systemfiles)
ends success installtype=hdd isofile=tree.iso
same "$system" "$(systemfiles)"
absent /boot/vmlinuz-lts /kernel-1
holds /data/file theirs
answer Return "Uninstallation Complete"
same "$system" "$(systemfiles)"
same "$before" "$(machine)"

# A /boot of its own that is not mounted at the next start: nothing goes, and the mark stays.
touch /dev/sda1
mkdir /away
mount -t tmpfs /dev/sda1 /away
cp -a /boot/. /away
mount --move /away /boot
ends success installtype=hdd isofile=live.iso
mount --bind /boot /away
umount /boot
refused
test -f /casper/vmlinuz
test -f /etc/xdg/Brinvale.conf
mount --move /away /boot
answer Return "Uninstallation Complete"
umount /boot
rmdir /away
same "$before" "$(machine)"

# A /boot too small for the kernel: the run fails, and the system's menu is left as it was.
mkdir /away
mount -t tmpfs -o size=3M /dev/sda1 /away
cp -a /boot/. /away
mount --move /away /boot
menus=$(treeof /boot/grub /boot/efi)
ends installfailed installtype=hdd isofile=live.iso
says "These files could not be written to /: brvkern"
same "$menus" "$(treeof /boot/grub /boot/efi)"
answer Return "Uninstallation Complete"
umount /boot
rmdir /away
same "$before" "$(machine)"

# The mark is set while there is still room for it: here the image's files fill the settings' disk.
mkdir /full
mount -t tmpfs -o size=1M full /full
mkdir /full/xdg live/full
mount --bind /full/xdg /etc/xdg
head -c 2M /dev/zero | split -b 4096 - live/full/filler
makeiso live
ends installfailed installtype=hdd isofile=live.iso
answer Return "Uninstallation Complete"
umount /etc/xdg /full
rmdir /full
same "$before" "$(machine)"

# Where the entries could not work, nothing is written at all.
mkdir /dev/mapper
touch /dev/mapper/vg-boot
mount -t tmpfs /dev/mapper/vg-boot /boot
ends installfailed installtype=hdd isofile=live.iso
says "/boot/grub does not exist"
mkdir /boot/grub
ends installfailed installtype=hdd isofile=live.iso
says "/boot lies on /dev/mapper/vg-boot"
same grub "$(ls -A /boot)"
umount /boot
same "$before" "$(machine)"

# The uninstaller leaves a run that is writing to the disk alone. Once that run has been killed, the
# staging folder that it left goes with the rest.
holdtool /usr/bin/7z "*-o/brinvale-*"
"$BRINVALE_PROGRAM" installtype=hdd isofile=live.iso autoinstall=yes >/dev/null 2>&1 &
run=$!
waituntil 60 test -e /tmp/held
during=$(machine)
refused
same "$during" "$(machine)"
kill -KILL $run
wait $run || true
freetool /usr/bin/7z
compgen -G "/brinvale-*" >/dev/null || fail "the run left no staging folder"
answer Return "Uninstallation Complete"
same "$before" "$(machine)"
