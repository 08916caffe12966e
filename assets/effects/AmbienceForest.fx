# Leaves, small birds, a cuckoo and a woodpecker.
loop 12
level -21 at 0.08
room 55

noise  0     13     -9  band=700,1100,600,1400,800,700 q=0.7 env=hold gust=1.2,0.55
noise  0     13    -19  band=4500 env=hold gust=2,0.8
sine   0.6   0.09    0  pitch=3100,4300,3600 env=arch times=4 every=0.14 step=-0.5
sine   2.7   0.55   -5  pitch=4600,4200,3700 vibrato=19,1.6 env=swell times=2 every=6.3 step=-2
sine   4.3   0.2    -6  pitch=720,740,700 fm=2,0.15 env=arch times=2 every=0.34 step=-4
sine   6     0.24   -2  pitch=2300,3300,2500,2900 env=arch times=3 every=0.33 vary=1.5
wood   7.9   0.03   -8  pitch=880 times=11 every=0.055 fade=0.7
sine   10.4  0.06   -3  pitch=5000,3400 env=arch times=6 every=0.1 scatter=0.03 vary=1
