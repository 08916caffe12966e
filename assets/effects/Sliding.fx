# A skid through grit.
length 0.8
level -14 at 0.35

noise    0  0.78   0  band=2100,1500,900 q=1.2 env=0,1,0.85,0.7,0.55,0.35,0 gust=45,0.4
crackle  0  0.7   -4  band=3200,2000 density=500 env=fall
noise    0  0.15  -4  low=350
