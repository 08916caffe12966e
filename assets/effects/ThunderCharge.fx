# Static builds and spits.
length 1.15
level -12 at 0.35

saw      0  1.12    0  pitch=55,70,125 high=500,1400 env=0,0.25,0.4,0.6,0.8,1,0.9 gust=45,0.8
crackle  0  1.12    0  high=2500 density=170 env=rise
sine     0  1.12  -13  pitch=600,1100,2600 fm=0.5,2 env=rise
