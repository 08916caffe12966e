# A spirit girl's titter that ends on a squeak.
length 0.85
level -15 at 0.25
room 50

voice  0     0.12   -1  say=he pitch=620,700,640 size=0.74 env=arch times=3 every=0.125 step=1.2
voice  0.39  0.26    0  say=hii pitch=780,1020,900 size=0.72 env=arch vibrato=11,0.5
glass  0.4   0.35  -19  pitch=4400
