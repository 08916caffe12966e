# Space folds with a warble and a sparkle.
length 0.8
level -9.5 at 0.9
room 50

sine   0    0.42   0  pitch=260,520,1300,2900 vibrato=27,3 fm=2,0.9 env=arch
noise  0    0.4   -6  band=700,7000 q=4 env=swell
glass  0.3  0.2   -5  pitch=4200 times=6 every=0.045 step=-2 fade=1.5
