#!/usr/bin/env bash
# Installing on the hard disk and removing it again, answering the real program's boxes.
. "$(dirname "$0")/../support/common.sh"

makeliveiso
put /boot/vmlinuz <<<"the system's kernel"
printf 'set timeout=5\r\n# caf\351\nmenuentry "The system" {\n}' | put /boot/efi/grub.cfg
chmod 400 /boot/efi/grub.cfg
put /boot/grub/menu.lst <<<$'hiddenmenu\ntimeout 3\ntitle The system'
ln -s ../efi/grub.cfg /boot/grub/grub.cfg
# The user's own backups, which are no business of ours.
printf 'my own\r\n\0' | put /boot/grub/grub.cfg.bak
put /boot/grub/menu.lst.bak <<<"my own"
ownbackups=$(md5sum /boot/grub/*.bak)
mkdir /etc/xdg/xdg-ubuntu
desktop=/etc/xdg/xdg-ubuntu:/etc/xdg

before=$(machine)

# withdirs DIRS COMMAND...: runs the command with XDG_CONFIG_DIRS set to DIRS, or unset when that is empty.
withdirs() {
    if [ -n "$1" ]; then XDG_CONFIG_DIRS=$1 "${@:2}"; else "${@:2}"; fi
}
# offerrefused: starts the program again, accepts its offer, and closes the box that tells why nothing went.
offerrefused() {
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
same "$ownbackups" "$(md5sum /boot/grub/*.bak)"
installed=$(machine)

QT_QPA_PLATFORM=offscreen ends installfailed installtype=hdd isofile=live.iso
says "Brinvale is currently installed."
answer Escape
same "$installed" "$(machine)"
answer Return "Uninstallation Complete"
same "$before" "$(machine)"

# The mark has one place, whatever XDG_CONFIG_DIRS says, which a desktop session sets and "sudo -E"
# passes on. Afterwards the program starts as usual.
for installwith in "" $desktop; do
    for removewith in "" $desktop; do
        withdirs "$installwith" ends success installtype=hdd isofile=live.iso
        withdirs "$removewith" answer Return "Uninstallation Complete"
        same "$before" "$(machine)"
        for startwith in "" $desktop; do
            QT_QPA_PLATFORM=offscreen withdirs "$startwith" "$BRINVALE_PROGRAM" action=listdistros >listed
            holds listed Debian
        done
    done
done

# One that an earlier version left in the first folder of XDG_CONFIG_DIRS is still found, whether that
# is set or not.
for removewith in "" $desktop; do
    ends success installtype=hdd isofile=live.iso
    mv /etc/xdg/Brinvale.conf /etc/xdg/xdg-ubuntu/
    withdirs "$removewith" answer Return "Uninstallation Complete"
    same "$before" "$(machine)"
done

# Where there is none, the files of that installation are not written over, and the sentence says how
# to remove them.
ends success installtype=hdd isofile=live.iso
rm /etc/xdg/Brinvale.conf
installed=$(machine)
QT_QPA_PLATFORM=offscreen ends installfailed installtype=hdd isofile=live.iso
says "/boot holds the files of an earlier installation of Brinvale, but the file /etc/xdg/Brinvale.conf"
same "$installed" "$(machine)"
printf '%s\n' "[General]" "Location=/" >/etc/xdg/Brinvale.conf
answer Return "Uninstallation Complete"
same "$before" "$(machine)"

# The mark is a file of its own: a link in its place is replaced, and one that marks an installation is
# removed, while what they lead to stays as it was.
cp /etc/passwd accounts
mkdir folder
for leadsto in accounts nowhere folder; do
    ln -s "$PWD/$leadsto" /etc/xdg/Brinvale.conf
    ends success installtype=hdd isofile=live.iso
    if [ -L /etc/xdg/Brinvale.conf ] || [ ! -f /etc/xdg/Brinvale.conf ]; then fail "the mark is a link"; fi
    { cat /etc/xdg/Brinvale.conf && echo "Other=kept"; } >marked
    marked=$(treeof marked)
    ln -sf "$PWD/marked" /etc/xdg/Brinvale.conf
    answer Return "Uninstallation Complete"
    same "$before" "$(machine)"
    same "$marked" "$(treeof marked)"
done
cmp /etc/passwd accounts
absent nowhere
test -d folder

# Files beside the menus that the program cannot tell for its own stay, whatever their names: earlier
# versions kept their backups as GRUB's users do, as ".bak". Its entries go all the same.
mkdir saved
cp -a /boot/efi/grub.cfg /boot/grub/menu.lst /boot/grub/*.bak saved/
ends success installtype=hdd isofile=live.iso
for menu in /boot/grub/{grub.cfg,menu.lst}; do mv "$menu.brvbak" "$menu.bak"; done
backups=$(md5sum /boot/grub/*.bak)
answer Return "Uninstallation Complete"
same "$backups" "$(md5sum /boot/grub/*.bak)"
for menu in /boot/efi/grub.cfg /boot/grub/menu.lst; do
    ! grep -q Brinvale "$menu" || fail "the entries stay in $menu"
done
cp -a saved/grub.cfg /boot/efi/
cp -a saved/menu.lst saved/*.bak /boot/grub/
same "$before" "$(machine)"

# Nor do files by the names of the program's backups and records that no installation wrote: the run is
# refused before anything changes, and the menu entries that they hold stay in the menu.
for name in grub.cfg.brv menu.lst.brv menu.lst.brvbak; do
    case $name in
    grub.cfg.brv) printf '%s\n' 'menuentry "The system" {' '}' ;;
    menu.lst.brv) echo "title The system" ;;
    *) echo "my own" ;;
    esac | put "/boot/grub/$name"
    kept=$(machine)
    QT_QPA_PLATFORM=offscreen ends installfailed installtype=hdd isofile=live.iso
    says "/boot/grub/$name exists already, though no installation of Brinvale is there to have written it."
    same "$kept" "$(machine)"
    rm "/boot/grub/$name"
done
same "$before" "$(machine)"

# A hidden menu that the installation showed is hidden again, though the user has changed the file since.
printf 'set timeout_style=hidden\nset timeout=0\nmenuentry "The system" {\n}\n' >/boot/efi/grub.cfg
ends success installtype=hdd isofile=live.iso
holds /boot/efi/grub.cfg "set timeout_style=menu"
echo "# mine" >>/boot/efi/grub.cfg
echo "title Mine" >>/boot/grub/menu.lst
answer Return "Uninstallation Complete"
same "set timeout_style=hidden,set timeout=0,# mine" "$(grep -e timeout -e mine /boot/efi/grub.cfg | paste -sd ,)"
same "hiddenmenu,timeout 3,title Mine" "$(grep -e hiddenmenu -e timeout -e Mine /boot/grub/menu.lst | paste -sd ,)"
cp -a saved/grub.cfg /boot/efi/
cp -a saved/menu.lst /boot/grub/
same "$before" "$(machine)"

# The persistence file would replace one in /boot that is not the program's, a file or a link: the run is
# refused before it changes anything. One that comes while the image is extracted stays as well.
for kind in file link; do
    if [ $kind = file ]; then put /boot/casper-rw <<<mine; else ln -s /etc/passwd /boot/casper-rw; fi
    kept=$(machine)
    QT_QPA_PLATFORM=offscreen ends installfailed installtype=hdd isofile=live.iso persistentspace=8
    says "/boot/casper-rw exists already. A hard-disk installation replaces no file in /boot"
    same "$kept" "$(machine)"
    rm /boot/casper-rw
done
holdtool /usr/bin/7z "/brinvale-*"
"$BRINVALE_PROGRAM" installtype=hdd isofile=live.iso persistentspace=8 autoinstall=yes >line 2>errors &
waituntil 60 test -e /tmp/held || fail "no extraction: $(cat line errors)"
put /boot/casper-rw <<<mine
touch /tmp/go
wait $! && fail "the status is 0"
freetool /usr/bin/7z
holds errors "/boot/casper-rw exists already."
answer Return "Uninstallation Complete"
holds /boot/casper-rw mine
rm /boot/casper-rw
same "$before" "$(machine)"

# A SaLT image keeps its changes in folders of their own in /boot, which go with the rest.
put salt/boot/grub2-linux.img <"$kernel"
put salt/boot/grub/salt.env </dev/null
put salt/live/modules/01.salt </dev/null
makeiso salt
ends success installtype=hdd isofile=salt.iso persistentspace=8
test -s /boot/live/persistence/live.save
answer Return "Uninstallation Complete"
same "$before" "$(machine)"

# The names of the system's kernels, initrds and the files beside them stay the system's, though the
# image brings them and the system installs that kernel only afterwards.
livetree kernels
version=6.1.0-21-amd64
kernelfiles=(boot/{vmlinuz,initrd.img,config,System.map}-"$version" boot/initramfs-linux-fallback.img
    boot/intel-ucode.img boot/xen-4.17-amd64.gz initrd.img vmlinuz.old)
for name in "${kernelfiles[@]}" boot/loader/entries/k.conf; do put "kernels/$name" <<<theirs; done
makeiso kernels
ends success installtype=hdd isofile=kernels.iso
# As the kernel's package and the initrd tools write them: anew beside, then renamed into place.
for name in "${kernelfiles[@]}" boot/loader/entries/k.conf; do
    put "/$name.new" <<<"the system's $name"
    mv "/$name.new" "/$name"
done
# An earlier version may have listed them.
printf '%s\n' "${kernelfiles[@]}" >>/boot/brvfilel.txt
systemfiles=("${kernelfiles[@]/#//}" /boot/loader)
updated=$(treeof "${systemfiles[@]}")
answer Return "Uninstallation Complete"
same "$updated" "$(treeof "${systemfiles[@]}")"
rm -r "${systemfiles[@]}"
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
offerrefused
test -f /casper/vmlinuz
test -f /etc/xdg/Brinvale.conf
mount --move /away /boot
answer Return "Uninstallation Complete"
umount /boot
rmdir /away
same "$before" "$(machine)"

# With /boot apart, GRUB starts the kernel from there, and the live system finds its files on "/" by
# that one's UUID and label.
livetree apart
sed -i 's/root=live:CDLABEL=DEMO/& archisolabel=DEMO/' apart/isolinux/text.cfg
makeiso apart
mkfs.ext4 -qF -L BOOTPART boot.fs 4M
mkfs.ext4 -qF -L SYSTEM -U 5e55e55e-0000-4000-8000-000000000002 system.fs 4M
cp boot.fs /dev/sda1
cp system.fs /dev/sda2
mkdir /away
mount -t tmpfs /dev/sda1 /away
cp -a /boot/. /away
mount --move /away /boot
ends success installtype=hdd isofile=apart.iso
for menu in /boot/grub/{grub.cfg,menu.lst}; do
    holds "$menu" "root=live:UUID=5e55e55e-0000-4000-8000-000000000002 archisolabel=SYSTEM"
done
holds /boot/grub/grub.cfg $'\tset root=(hd0,1)'
holds /boot/grub/menu.lst $'\nroot (hd0,0)\n'
answer Return "Uninstallation Complete"
umount /boot
rmdir /away
: >/dev/sda1
: >/dev/sda2
same "$before" "$(machine)"

# A /boot too small for the kernel: the run fails before it copies anything, and leaves nothing to remove.
mkdir /away
mount -t tmpfs -o size=3M /dev/sda1 /away
cp -a /boot/. /away
mount --move /away /boot
kept=$(treeof /boot)
ends installfailed installtype=hdd isofile=live.iso
says "The files of this installation need 10 MB on /boot/, which has"
same "$kept" "$(treeof /boot)"
umount /boot
rmdir /away
same "$before" "$(machine)"

# The mark is set while there is still room for it: here the image's files, and another program's that
# come while they are extracted, fill the settings' disk.
mkdir /full
mount -t tmpfs -o size=1M full /full
mkdir /full/xdg live/full
mount --bind /full/xdg /etc/xdg
head -c 512K /dev/zero | split -b 4096 - live/full/filler
makeiso live
holdtool /usr/bin/7z "/full/brinvale-*"
"$BRINVALE_PROGRAM" installtype=hdd isofile=live.iso autoinstall=yes >line 2>errors &
waituntil 60 test -e /tmp/held || fail "no extraction: $(cat line errors)"
head -c 600K /dev/zero >/full/other
touch /tmp/go
wait $! && fail "the status is 0"
freetool /usr/bin/7z
same exitstatus:installfailed "$(cat line)"
holds errors "No space left on device"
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

# Nor where GRUB reads no menu that could take them, or one that cannot be replaced.
refused() {
    ends installfailed installtype=hdd isofile=live.iso
    absent /casper /boot/brvkern /etc/xdg/Brinvale.conf
    says "$1"
}
cp /boot/efi/grub.cfg efi.cfg
mount -t tmpfs efi /boot/efi
refused "The GRUB menu /boot/grub/grub.cfg is a link to /boot/efi/grub.cfg, which does not exist."
cp -p efi.cfg /boot/efi/grub.cfg
mount -o remount,ro /boot/efi
refused "Could not write /boot/grub/grub.cfg."
umount /boot/efi
chattr +i /boot/grub/menu.lst
refused "Could not write /boot/grub/menu.lst."
chattr -i /boot/grub/menu.lst
# A menu, or a name that its backup takes, that is not a file: GRUB cannot read it, or the run would
# replace a device.
mkdir /boot/grub/grub.cfg.brvbak
refused "Could not write /boot/grub/grub.cfg.brvbak."
rmdir /boot/grub/grub.cfg.brvbak
mv /boot/grub/menu.lst legacy.lst
ln -s /dev/null /boot/grub/menu.lst
refused "Could not write /boot/grub/menu.lst."
test -c /dev/null
rm /boot/grub/menu.lst
mv legacy.lst /boot/grub/menu.lst
mount -t tmpfs grub /boot/grub
refused "There is no GRUB menu to add the entries to: neither /boot/grub/grub.cfg nor"
umount /boot/grub
same "$before" "$(machine)"

# Nor where the live system's files would lie on a volume that GRUB cannot read, beside a plain /boot.
touch /dev/mapper/vg-root
mkdir /lvm
mount -t tmpfs /dev/mapper/vg-root /lvm
mkdir /lvm/boot
mount -t tmpfs /dev/sda1 /lvm/boot
cp -a /boot/. /lvm/boot
for path in /usr /etc /dev /proc /sys /tmp /run /scratch "${BRINVALE_PROGRAM%/*}"; do
    mkdir -p "/lvm$path"
    mount --bind "$path" "/lvm$path"
done
cp -a /bin /sbin /lib /lib64 /lvm
printf '#!/bin/sh\nexec env QT_QPA_PLATFORM=offscreen chroot /lvm %s "$@"\n' "$BRINVALE_PROGRAM" | install /dev/fd/0 inlvm
onlvm=$(treeof /lvm/boot)
BRINVALE_PROGRAM=$PWD/inlvm ends installfailed installtype=hdd isofile=/scratch/live.iso
says "/ lies on /dev/mapper/vg-root, which is not a plain disk partition."
same "$onlvm" "$(treeof /lvm/boot)"
absent /lvm/casper
# The mounts that the program used may stay busy for a moment after it has ended.
waituntil 30 umount -R /lvm 2>/dev/null || fail "/lvm stays busy"
rmdir /lvm
# The uninstaller leaves a run that is writing to the disk alone. Once that run has been killed, the
# staging folder that it left goes with the rest.
holdtool /usr/bin/7z "/brinvale-*"
"$BRINVALE_PROGRAM" installtype=hdd isofile=live.iso autoinstall=yes >/dev/null 2>&1 &
run=$!
waituntil 60 test -e /tmp/held
during=$(machine)
offerrefused
same "$during" "$(machine)"
kill -KILL $run
wait $run || true
freetool /usr/bin/7z
compgen -G "/brinvale-*" >/dev/null || fail "the run left no staging folder"
answer Return "Uninstallation Complete"
same "$before" "$(machine)"
# A run killed while it copies the kernel and initrd leaves its folder in /boot, whether that is part of
# "/" or a partition of its own. That goes too, but neither the run nor the uninstaller takes the user's
# folders of like names.
touch /dev/sda3
for layout in within apart; do
    if [ $layout = apart ]; then
        cp -a /boot bootfiles
        mount -t tmpfs -o mode=755 /dev/sda3 /boot
        cp -a bootfiles/. /boot
    fi
    (umask 077 && mkdir /brinvale-backup /boot/brinvale-kernel)
    touch /brinvale-backup/file /boot/brinvale-kernel/file
    holdtool /usr/bin/7z "/boot/brinvale-*"
    "$BRINVALE_PROGRAM" installtype=hdd isofile=live.iso autoinstall=yes >/dev/null 2>&1 &
    run=$!
    waituntil 60 test -e /tmp/held
    kill -KILL $run
    wait $run || true
    freetool /usr/bin/7z
    test -f /brinvale-backup/file
    test -f /boot/brinvale-kernel/file
    [ "$(compgen -G "/boot/brinvale-*" | wc -l)" = 2 ] || fail "the run left no folder in /boot"
    answer Return "Uninstallation Complete"
    test -f /brinvale-backup/file
    test -f /boot/brinvale-kernel/file
    rm -r /brinvale-backup /boot/brinvale-kernel
    same "$before" "$(machine)"
done
umount /boot
