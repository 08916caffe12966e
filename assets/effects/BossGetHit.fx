# A boss roars with pain.
length 0.7
level -13.5 at 0.15
punch 12
room 30

voice  0.02  0.58   0  say=raaog pitch=110,150,125,72 size=1.25 flutter=33,0.55 breath=0.2 env=arch
metal  0     0.3   -6  pitch=290
noise  0     0.12  -3  band=1400,500
