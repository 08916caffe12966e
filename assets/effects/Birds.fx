# A startled bird chirps and flaps away.
length 0.7
level -17 at 0.25

sine   0     0.07   0  pitch=2900,4400,3300 env=arch fm=2,0.15 times=3 every=0.09 scatter=0.03 vary=2
noise  0.02  0.06  -3  band=900,1800 env=puff times=8 every=0.075 fade=2
