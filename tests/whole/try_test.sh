#!/usr/bin/env bash
# scripts/try says what the machine did, and ends when it does: a system that powers off at once, and
# one that waits for its user until the time limit.
. "$(dirname "$0")/../support/common.sh"

makemarker
# trywith NAME [CONSOLE]: as scripts/try does, boots a live CD whose system runs standard input as its init
# script, with the kernel's console on the serial port or the one given. Its output goes to NAME.out, its
# status to NAME.status.
trywith() {
    packinitrd "$1.d" "$1.img"
    livetree "$1"
    sed -i "s/console=ttyS0/${2:-console=ttyS0}/" "$1/isolinux/text.cfg"
    put "$1/casper/initrd.img" <"$1.img"
    makeiso "$1"
    local status=0
    BRINVALE_SHARE=$PWD/$1.iso "$BRINVALE_PROJECT/tests/support/sandbox" "$BRINVALE_PROJECT/tests/support/tryimage" \
        "$1.iso" >"$1.out" 2>&1 || status=$?
    echo $status >"$1.status"
}

trywith "powers off" <<'INIT' &
echo "Shutting down at once."
poweroff -f
INIT
trywith waits <<'INIT'
echo "Up and waiting for a login."
sleep 1000
INIT
# An init that ends makes the kernel panic, which it tells on its console only. One that ends later does so
# on a screen that has scrolled on through the text memory.
for console in console=ttyS0 console=tty0; do
    trywith "panics on $console" "$console" <<<'echo "Giving up."' &
done
trywith "panics later on console=tty0" console=tty0 <<<'echo "Working a while."; sleep 10; echo "Giving up."' &
wait
cat ./*.out
if grep -q Traceback ./*.out; then fail "a traceback"; fi

same 2 "$(cat "powers off.status")"
holds "powers off.out" "the machine ended by itself: it powered off, restarted or broke down."
seconds=$(sed -n 's/^After \([0-9]*\) seconds the machine ended.*/\1/p' "powers off.out")
[ "$seconds" -lt 45 ] || fail "it waited $seconds seconds"
holds "powers off.out" "Its screen shows this:"
holds "powers off.out" "Brinvale"
holds "powers off.out" "Shutting down at once."

same 0 "$(cat waits.status)"
holds waits.out "After 45 seconds the machine is still running."
holds waits.out "Up and waiting for a login."

for row in "on console=ttyS0" "on console=tty0" "later on console=tty0"; do
    out="panics $row.out"
    same 2 "$(cat "panics $row.status")"
    holds "$out" "the machine broke down: its kernel panicked."
    seconds=$(sed -n 's/^After \([0-9]*\) seconds the machine broke down.*/\1/p' "$out")
    [ "$seconds" -lt 45 ] || fail "it waited $seconds seconds"
    holds "$out" "Kernel panic"
done
holds "panics on console=ttyS0.out" "Its serial port says:"
holds "panics on console=tty0.out" "Its serial port says nothing."
