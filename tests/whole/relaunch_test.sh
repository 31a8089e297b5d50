#!/usr/bin/env bash
# Started by a user who is not root, the program starts itself again through an su tool.
. "$(dirname "$0")/../support/common.sh"

folder="/opt/it's a \$folder"
install -D "$BRINVALE_PROGRAM" "$folder/brinvale"
mkdir -m 777 /tmp/seen

# A stand-in su tool. It really runs the command, after putting a recorder in the program's place.
chmod 777 "$folder"
cat >recorder <<'SCRIPT'
#!/bin/sh
printf '%s\0' "$QT_X11_NO_MITSHM" "$@" >/tmp/seen/partial && mv /tmp/seen/partial /tmp/seen/arguments
SCRIPT
install recorder /opt/recorder
cat >/usr/bin/kdesu <<'SCRIPT'
#!/bin/sh
[ $# = 1 ] || exit 1
for program in /opt/*/brinvale; do ln -sf /opt/recorder "$program"; done
exec sh -c "$1"
SCRIPT
printf '#!/bin/sh\ntouch /tmp/seen/wrongtool\n' >/usr/bin/kdesudo
chmod 755 /usr/bin/kdesu /usr/bin/kdesudo

asnobody() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups env XDG_RUNTIME_DIR=/tmp/nobody HOME=/tmp "$@"
}
install -d -m 700 -o nobody /tmp/nobody

# shellcheck disable=SC2016,SC1003
arguments=("two  blanks" "it's" '"quoted"' '$HOME $(touch /tmp/seen/ran) `id`' 'back\slash\' $'line\nfeed' "" "é=ü" '*')
asnobody "$folder/brinvale" "${arguments[@]}"
waituntil 30 test -e /tmp/seen/arguments
printf '%s\0' 1 "${arguments[@]}" rootcheck=no | cmp - /tmp/seen/arguments
same arguments "$(ls /tmp/seen)"

# With the check switched off nothing is started; without an su tool the program warns and goes on.
install -D "$BRINVALE_PROGRAM" /usr/local/bin/brinvale
same "== Select Version ==" "$(asnobody /usr/local/bin/brinvale rootcheck=NO action=listversions)"
rm /usr/bin/kdesu /usr/bin/kdesudo
startdisplay
asnobody /usr/local/bin/brinvale &
press "Must run as root" Return
press Brinvale Escape
wait $!
