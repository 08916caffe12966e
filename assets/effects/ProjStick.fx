# A point sticks in wood and quivers.
length 0.42
level -10 at 0.7
punch 8

wood   0     0.09    0  pitch=340
noise  0     0.025  -4  band=3200
saw    0.01  0.4    -5  pitch=46,41 band=750 q=4 flutter=21,0.6
