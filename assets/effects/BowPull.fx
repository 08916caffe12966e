# A bow creaks as it is drawn.
length 0.32
level -16 at 0.2

saw    0  0.3     0  pitch=38,62,105 band=900,1700 q=6 env=arch gust=50,0.5
noise  0  0.28  -11  band=2200,3600 q=3 env=swell
