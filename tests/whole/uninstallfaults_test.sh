#!/usr/bin/env bash
# Hard-disk runs and uninstalls of the real program stopped, or failing, at each of their steps.
. "$(dirname "$0")/../support/common.sh"

makeliveiso
put /boot/vmlinuz <<<"the system's kernel"
# A hidden menu, reached through a link, and the user's own backups beside both menus.
printf 'set timeout_style=hidden\r\nset timeout=0\nmenuentry "The system" {\n}' | put /boot/efi/grub.cfg
put /boot/grub/menu.lst <<<$'hiddenmenu\ntimeout 3\ntitle The system'
ln -s ../efi/grub.cfg /boot/grub/grub.cfg
printf 'my own\r\n\0' | put /boot/grub/grub.cfg.bak
put /boot/grub/menu.lst.bak <<<"my own"
before=$(machine)
startdisplay

# Stopped or failing at any step, a run leaves only what the next uninstall removes, or no mark and nothing
# that the next run does not clear away. So does an uninstall, for the one after it. tests/support/faults.cpp
# counts the program's changes to the machine as steps; each is tried with a power cut, and where it
# writes with a full disk, where it renames or removes with a failing one. Of the work in a private
# directory only the draft's write is tried: a directory cut short before its stamp stays, empty.
g++ -std=c++20 -shared -fPIC -O1 -o faults.so "$BRINVALE_PROJECT/tests/support/faults.cpp" -ldl
# withfaults FAULT COMMAND...: runs the command with the program counting its steps into steps.log, and
# meeting the fault, such as "12 kill", if one is given.
withfaults() {
    : >steps.log
    LD_PRELOAD=$PWD/faults.so BRINVALE_STEPS=$PWD/steps.log BRINVALE_FAULT=$1 "${@:2}"
}
# faultsat: the faults to try at each step of steps.log, one "NUMBER FAULT" a line.
faultsat() {
    local number call path
    while read -r number call path; do
        case "$path" in
        */brinvale-*/files/*) [ "$call" = write ] || continue ;;
        */brinvale-*) continue ;;
        esac
        echo "$number kill"
        case "$call" in
        open | write | mkdir | symlink) echo "$number ENOSPC" ;;
        rename | unlink | rmdir) echo "$number EIO" ;;
        esac
    done <steps.log
}
# uninstallwith FAULT: starts the program, accepts its offer, and closes whatever box it ends with.
uninstallwith() {
    local run
    withfaults "$1" "$BRINVALE_PROGRAM" autoinstall=yes &
    run=$!
    offer=$(findwindow "Brinvale Uninstaller")
    press "Brinvale Uninstaller" Return
    waituntil 60 answered "$run" || fail "$1: no box after the offer"
    if kill -0 "$run" 2>/dev/null; then xdotool windowfocus --sync "$(nextbox)" sleep 0.3 key Return; fi
    wait "$run" || true
}
# The box that follows the offer, if there is one.
nextbox() {
    xdotool search --onlyvisible --name "^(Uninstallation Complete|Brinvale Uninstaller)\$" | grep -vx "$offer" |
        head -n 1
}
# answered PID: the program has ended, or shown its next box.
# shellcheck disable=SC2317 # called through waituntil
answered() {
    ! kill -0 "$1" 2>/dev/null || [ -n "$(nextbox)" ]
}
# undone WHAT: the machine is as it was before, once the next uninstall has run where there is a mark,
# and otherwise once a next run has cleared away what it finds left and then failed.
undone() {
    if [ -e /etc/xdg/Brinvale.conf ]; then
        answer Return "Uninstallation Complete"
    else
        QT_QPA_PLATFORM=offscreen ends installfailed installtype=hdd isofile=marker.d/init
    fi
    [ "$before" = "$(machine)" ] || fail "$1 is not undone: $(diff <(echo "$before") <(machine))"
}
withfaults "" ends success installtype=hdd isofile=live.iso persistentspace=8
faultsat >runfaults
withfaults "" answer Return "Uninstallation Complete"
faultsat >uninstallfaults
same "$before" "$(machine)"
while read -r fault; do
    QT_QPA_PLATFORM=offscreen withfaults "$fault" "$BRINVALE_PROGRAM" installtype=hdd isofile=live.iso \
        persistentspace=8 autoinstall=yes >/dev/null 2>&1 || true
    undone "A run with the fault $fault at $(grep "^${fault% *} " steps.log)"
done <runfaults
while read -r fault; do
    ends success installtype=hdd isofile=live.iso persistentspace=8
    uninstallwith "$fault"
    undone "An uninstall with the fault $fault"
done <uninstallfaults
