# A task done: a dulcimer cadence with a glint.
length 1.2
level -10 at 0.4
room 40

dulcimer  0     1.15    0  beat=0.1 play=A^ce[d^fa]
bell      0.3   0.8    -9  pitch=A6
noise     0.25  0.5   -24  high=6000 env=puff
