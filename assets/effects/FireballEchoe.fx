# Meteors launched, booming round the sky.
length 1.6
level -10 at 0.4
punch 4
room 65

noise    0  0.55    0  low=350,2300,900,300 q=2.2 env=puff gust=28,0.4 times=4 every=0.27 step=-2 fade=5
skin     0  0.45   -3  pitch=90,55 times=3 every=0.27 fade=6
crackle  0  1.1   -15  band=3000 density=60
