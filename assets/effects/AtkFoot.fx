# A kick: a swish of the leg and a slap of leather.
length 0.28
level -7.5 at 0.55
punch 8

noise  0     0.06  -7  band=600,1900 q=2 env=rise
noise  0.04  0.06   0  band=2100,1100
skin   0.04  0.19   0  pitch=190,98,80
