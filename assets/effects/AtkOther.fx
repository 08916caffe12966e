# A plain thump: a shove, a stomp, an apple. Played from 0, 25 and 50 ms.
length 0.32
level -8.5 at 0.52
punch 9

noise  0      0.05  -6  band=700,1500 env=rise
skin   0.052  0.22   0  pitch=175,85,68
noise  0.052  0.1   -1  band=1000,450
