# Two blades meet, hard.
length 1.05
level -9 at 0.5
punch 4
room 50

noise  0      0.08   0  high=1800
metal  0      0.95   0  pitch=1050
metal  0.012  0.8   -2  pitch=1390
noise  0.05   0.4   -9  band=3500,7000 q=8 env=puff
skin   0      0.2   -5  pitch=160,75
