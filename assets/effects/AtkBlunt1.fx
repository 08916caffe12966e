# A club's hollow bonk.
length 0.3
level -9 at 0.4
punch 6

noise  0     0.07  -8  band=450,1200 q=2 env=swell
wood   0.03  0.24   0  pitch=330,290,280
skin   0.03  0.14  -4  pitch=150,85
