# Lightning cracks and the thunder rolls off.
length 1.7
level -8 at 0.4
punch 11
room 50

crackle  0     0.28   0  high=900 density=900
noise    0     0.3   -1  low=9000,1500 gust=70,0.7
noise    0.04  1.6   -1  low=900,320,200,130 env=puff gust=13,0.75
skin     0.01  0.5   -5  pitch=95,45
