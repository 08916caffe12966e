# Hollow brass: a lamp or a cup.
length 0.65
level -11 at 0.3
room 20

coin   0     0.55    0  pitch=A5 flutter=9,0.3
bell   0.07  0.5    -3  pitch=E6
noise  0     0.02  -10  band=4000
