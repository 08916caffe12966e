# A ball of fire leaves the hand. Also played from 160 ms.
length 0.85
level -8 at 0.4
punch 7

noise    0     0.8     0  low=400,2600,1500,700,300 q=1.8 env=0,0.8,1,0.8,0.5,0.25,0.1,0 gust=32,0.5
skin     0     0.25   -6  pitch=70,125,80
crackle  0.08  0.7   -11  high=2200 density=90 env=fall
