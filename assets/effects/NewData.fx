# A page turns in the book.
length 0.8
level -13 at 0.4
room 30

noise     0     0.2   -5  band=1500,4200,2500 env=swell gust=60,0.7
musicbox  0.13  0.65   0  beat=0.1 play=e'b'
