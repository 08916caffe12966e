# A spirit girl's delighted whoop and chuckle.
length 0.9
level -15 at 0.25
room 50

voice  0     0.24    0  say=uwi pitch=560,720,960 size=0.72 env=arch
voice  0.27  0.1    -1  say=ha pitch=820,840,730 size=0.72 env=arch times=4 every=0.105 step=-1.3 fade=1.5
bell   0.25  0.4   -20  pitch=A7
