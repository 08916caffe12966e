# A far cry as the hero dives.
length 1.3
level -14 at 0.25
room 60

saw    0  0.95   0  pitch=1900,2750,2650,2500,2300,2050,1750 vibrato=62,0.7 band=3000 q=1.5 env=0,1,0.9,0.8,0.6,0.35,0 gust=70,0.4
noise  0  0.9   -9  band=2700,3100,2600,2000 q=8 env=arch
