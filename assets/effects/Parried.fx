# A blade glances off and whines away.
length 0.5
level -11 at 0.25
room 20

metal  0     0.3     0  pitch=1650
noise  0     0.025  -1  high=2500
sine   0.02  0.42   -8  pitch=3600,2500,1900 vibrato=48,0.5 env=puff
