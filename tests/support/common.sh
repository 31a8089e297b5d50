# shellcheck shell=bash
# What the whole-run tests share: checks, fixtures and running the real program.
set -euo pipefail
[ -n "${BRINVALE_SANDBOX:-}" ] || { echo "Run this through tests/support/sandbox." >&2; exit 1; }

kernel=$(echo "$BRINVALE_KIT"/boot/vmlinuz-*)
marker=BRINVALE-HAS-BOOTED

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# same EXPECTED ACTUAL
same() {
    [ "$1" = "$2" ] || fail "expected <$1> but got <$2> (line ${BASH_LINENO[0]}, ${FUNCNAME[1]})"
}

# holds FILE TEXT
holds() {
    grep -aqF -- "$2" "$1" || fail "<$2> is not in $1, which holds: $(tail -n 30 "$1")"
}

absent() {
    local path
    for path; do
        if [ -e "$path" ] || [ -L "$path" ]; then fail "$path exists"; fi
    done
}

# waituntil SECONDS COMMAND...
waituntil() {
    local end=$((SECONDS + $1))
    until "${@:2}"; do
        [ $SECONDS -lt $end ] || return 1
        sleep 0.2
    done
}

# sidebyside COMMAND ARGUMENT...: runs the command once for each argument, all at the same time.
sidebyside() {
    local argument job started=()
    for argument in "${@:2}"; do
        "$1" "$argument" &
        started+=($!)
    done
    for job in "${started[@]}"; do wait "$job"; done
}

# ends WORD OPTION...: an unattended run must end with that status line, and leave no temporary files.
# Its error output is kept in $errors.
ends() {
    local line status=0 wanted=0 temp
    [ "$1" != installfailed ] || wanted=1
    temp=$(mktemp -d)
    errors=$temp.errors
    line=$(TMPDIR=$temp timeout 400 "$BRINVALE_PROGRAM" "${@:2}" autoinstall=yes 2>"$errors") || status=$?
    [ "$line, $status" = "exitstatus:$1, $wanted" ] ||
        fail "${*:2}: wanted $1 but got <$line>, status $status: $(cat "$errors")"
    absent "$temp"/brinvale-* "$temp"/bv*
}

# says TEXT: the last run's error output holds the text.
says() {
    holds "$errors" "$1"
}

# holdtool PATH PATTERN: from now on the tool, when its working directory, a blank and its arguments
# match the shell pattern, waits until /tmp/go exists before it does its work; /tmp/held tells that one
# waits. freetool PATH undoes it.
holdtool() {
    mv "$1" "$1.real"
    # shellcheck disable=SC2016 # the wrapper expands them
    printf '#!/bin/sh\ncase "$(pwd) $*" in %s) touch /tmp/held; until [ -e /tmp/go ]; do sleep 0.1; done ;; esac\nexec %s "$@"\n' \
        "$2" "$1.real" | install /dev/fd/0 "$1"
    rm -f /tmp/held /tmp/go
}
freetool() {
    mv "$1.real" "$1"
    rm -f /tmp/held /tmp/go
}

# put FILE: writes standard input to the file, making its folders.
put() {
    install -D -m 644 /dev/fd/0 "$1"
}

# packinitrd FOLDER FILE: packs the folder, with busybox and standard input as its init script.
packinitrd() {
    install -D /bin/busybox "$1/bin/busybox"
    mkdir -p "$1"/{dev,proc,sys}
    { printf '#!/bin/busybox sh\n/bin/busybox --install -s /bin\n' && cat; } >"$1/init"
    chmod +x "$1/init"
    (cd "$1" && find . | cpio --quiet -o -H newc) >"$2"
}

# Makes marker.img: an initrd that prints the marker and the kernel's command line.
makemarker() {
    packinitrd marker.d marker.img <<INIT
mount -t proc proc /proc
echo "$marker \$(cat /proc/cmdline) END"
poweroff -f
INIT
}

# livetree FOLDER: the files of a small live system, laid out as on a CD.
livetree() {
    put "$1/casper/vmlinuz" <"$kernel"
    put "$1/casper/initrd.img" <marker.img
    put "$1/isolinux/isolinux.cfg" <<<"include text.cfg"
    put "$1/isolinux/text.cfg" <<CFG
label live
  menu label ^Try it
  kernel /casper/vmlinuz
  append initrd=/casper/initrd.img console=ttyS0 quiet root=live:CDLABEL=DEMO
CFG
    ln -s . "$1/debian"
}

# makeiso FOLDER: makes FOLDER.iso.
makeiso() {
    xorriso -as mkisofs -quiet -R -iso-level 3 -o "$1.iso" "$1" 2>/dev/null
}

makeliveiso() {
    makemarker
    livetree live
    makeiso live
}

# makefloppy FILE: a 1.44 MB floppy whose boot sector prints the marker on the serial port.
makefloppy() {
    as -o floppy.o <<ASSEMBLY
        .code16
        cld
        push \$0x7c0
        pop %ds
        mov \$text, %si
        mov \$0x3f8, %dx
next:   lodsb
        test %al, %al
stop:   jz stop
        out %al, %dx
        jmp next
text:   .asciz "$marker floppy END\n"
        .org 510
        .word 0xaa55
ASSEMBLY
    ld -Ttext 0 -e 0 --oformat binary -o "$1" floppy.o
    truncate -s 1440K "$1"
}

# fakedrive FOLDER [MOUNT OPTION...]: stands in for the USB partition /dev/sdb1 where nothing is to be booted.
# The files go to a tmpfs (or as the options say), and the real installers work on two plain files.
fakedrive() {
    rm -f /dev/sdb /dev/sdb1
    truncate -s 8M /dev/sdb
    sfdisk -q /dev/sdb <<<"type=c"
    mkfs.vfat -C /dev/sdb1 4096 >/dev/null
    mkdir -p "$1"
    [ $# -gt 1 ] || set -- "$1" -t tmpfs
    mount "${@:2}" /dev/sdb1 "$1"
}

# treeof FOLDER...: every name, kind, mode, link text and checksum below them.
treeof() {
    find "$@" -xdev -printf '%p %y %m %l\n' -type f -exec md5sum {} + | sort
}

# What a hard-disk installation may change: the top of "/", /boot and the settings.
machine() {
    ls -A /
    treeof /boot /etc/xdg
}

# answer KEY [TITLE]: starts the program again, answers its offer to uninstall, and closes the box that
# follows.
answer() {
    "$BRINVALE_PROGRAM" autoinstall=yes &
    press "Brinvale Uninstaller" "$1"
    [ $# = 1 ] || press "$2" Return
    wait $!
}

startdisplay() {
    Xvfb :7 -noreset -screen 0 1024x768x24 2>/dev/null &
    export DISPLAY=:7 QT_QPA_PLATFORM=xcb
    waituntil 30 test -e /tmp/.X11-unix/X7
}

findwindow() {
    timeout 60 xdotool search --sync --onlyvisible --name "^$1\$" || fail "no window <$1>"
}

# press TITLE KEY: waits for the window with that title, and presses the key in it.
press() {
    xdotool windowfocus --sync "$(findwindow "$1")" sleep 0.3 key "$2"
}

# closewindow TITLE: asks the window to close, as a window manager's button does.
closewindow() {
    python3 "$BRINVALE_PROJECT/tests/support/closewindow.py" "$(findwindow "$1")"
}
