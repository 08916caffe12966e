# A rubber duck squeaks in protest.
length 0.36
level -13 at 0.18

saw   0     0.13   0  pitch=900,1500,1380 band=2300 q=2 env=arch vibrato=45,0.4
saw   0.15  0.18  -3  pitch=1350,1200,820 band=1900 q=2 env=arch vibrato=38,0.5
skin  0     0.07  -5  pitch=260,150
