# A thrust: steel slides and bites.
length 0.46
level -8 at 0.55
punch 4

noise  0     0.17   0  band=2500,4500,8000 q=5 env=puff
metal  0.03  0.42  -2  pitch=1880,1930
noise  0.03  0.06  -3  band=1300
skin   0.03  0.09  -6  pitch=240,130
