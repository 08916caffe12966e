# A bomb goes off. Played from 0, 50 and 100 ms, so the main blast comes at 100.
length 1.2
level -4 at 2.5
punch 12
room 35

noise    0      0.16   -4  band=2400,900
skin     0      0.14   -6  pitch=160,80
noise    0.102  1       0  low=4200,900,380,200,120 gust=35,0.35
skin     0.102  0.7    -1  pitch=105,52,42,40
crackle  0.2    0.85  -16  band=1700 density=110
