# A roaring flame.
loop 2
level -16 at 0.12
punch 5

noise    0  2.4   0  low=650 q=1.4 env=hold gust=14,0.5
noise    0  2.4  -9  band=2000 env=hold gust=22,0.7
crackle  0  2.4  -4  high=1800 density=40 env=hold
