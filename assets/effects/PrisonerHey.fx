# A captive calls out twice.
length 0.95
level -14 at 0.35
room 35

voice  0     0.3   -1  say=hei pitch=270,370,340 size=0.9
voice  0.38  0.48   0  say=heeo pitch=300,420,410,330,315 size=0.9 vibrato=7,0.3
