# A great stroke that rings on. Also played from 175 ms, where the second ring is.
length 1.6
level -7 at 1
room 65

noise  0      0.19  -3  band=1500,7000 q=4 env=puff
metal  0      0.5   -3  pitch=1240
metal  0.177  1.1    0  pitch=930 times=3 every=0.22 fade=7
skin   0.177  0.35  -6  pitch=110,60
