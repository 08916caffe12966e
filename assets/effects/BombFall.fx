# A falling whistle. Played from 0 and 400 ms, and at volumes from 0.1 to 2.5.
length 1.3
level -8 at 2.5

sine   0    1.28    0  pitch=2300,2000,1600,1150,700 vibrato=9,0.12 fm=2,0.25 env=0,0.7,0.9,1,1,1,0.9,0.4
noise  0    1.28   -3  band=2300,2000,1600,1150,700 q=14 env=arch
noise  0.3  0.98  -10  low=300,700 env=rise
