#!/bin/sh
# A stand-in for the system's on-screen keyboard program in the tests: it notes each start
# and each end, with its process id, in the file named by its argument, and waits meanwhile.
record="$1"
trap 'echo "ended $$" >> "$record"; exit 0' TERM INT
echo "started $$" >> "$record"
# Its standard input stays open while the program that started it holds it.
while read -r _; do :; done
echo "ended $$" >> "$record"
