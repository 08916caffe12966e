# A brute's axe comes down and splits the ground.
length 0.6
level -10 at 0.4
punch 7

noise    0     0.14   -5  band=350,1300 q=2.5 env=rise
wood     0.12  0.2     0  pitch=155
metal    0.12  0.28   -7  pitch=820
noise    0.12  0.35   -3  low=2200,250
crackle  0.14  0.35  -12  band=1900 density=140
