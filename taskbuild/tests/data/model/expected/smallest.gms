SETS nt        /K1,I1,U1,total /; 
SETS n1(nt)    /K1,I1,U1,total /; 
SETS i(n1) supplies /  
I1
 /; 
SETS r(n1) users    /  
U1
 /; 
SETS rl(n1) mouth    /  
 /; 
SETS k(n1) simple+control/  
K1
 /; 
SETS c(n1) control and supplies 
                    /  
I1
 /; 
SETS V(n1) lakes       
SETS duga          /  
K1_I1
U1_K1
outside /; 
Set  conec_du(duga,N1)/
K1_I1.K1
U1_K1.U1
/;
Set  conec_ud(N1,duga)/
I1.K1_I1
K1.U1_K1
/;
set DUGA1(DUGA);                                         
LOOP(N1,DUGA1(duga)$(conec_DU(duga,N1) and C(n1))=yes;); 
Set  conec_udp1(N1,duga) /total.outside/ ;                             
Set  conec_UDP2(duga,N1) /outside.TOTAL/ ;                             
Set  conec_UDP3(DUGA)  ;                                               
Set  conec_UDP(N1,DUGA)  ;                                             
conec_udp2(duga,N1)=yes$(conec_du(duga,N1) and c(n1));                 
conec_udp(N1,duga)=yes$(conec_UDP2(duga,N1) OR conec_udp1(N1,duga)) ;  
PARAMETER FFF(N1,DUGA),FUF(DUGA);                                      
FFF(N1,DUGA)=0;                                                        
FFF(N1,DUGA)=1$conec_udp(N1,duga);                                     
FUF(DUGA)=SUM(N1,FFF(N1,DUGA));                                        
LOOP(DUGA, IF (FUF(DUGA)>1, conec_UDP3(DUGA)=YES););                   
parameter p1,p2,p3,p4,P5;
$INCLUDE '<W>DIGITS.IN';
SETS s(n1)           /  
K1
 /; 
SETS mt        /M1,total /; 
SETS m(mt)    /M1 /; 
PARAMETERS    ee(m)         /  m1   0.2500 /; 
PARAMETERS  time(m)         /  m1   0.0864 /; 
PARAMETERS   ret(n1)        /  U1   0.3000 /; 
PARAMETERS   reb(n1)        /  U1   1.2500 /; 
scalar cek /10/; 
table supl(n1,m) 
              m1         
i1          5.000  
 ;
table reqr(n1,m) 
              m1         
u1          0.173  
 ;
table reqm(n1,m) 
              m1         
 ;
PARAMETER BACK(N1,M);  BACK(N1,M)=1;                      
LOOP(N1,LOOP(M,IF (reqm(n1,m)<0,BACK(N1,M)=-1);););       
REQM(N1,M)=ABS(REQM(N1,M));                            
      reqm(n1,m) = reqm(n1,m)*1000;
      reqr(n1,m) = reqr(n1,m)+reqm(n1,m);
$INCLUDE '<W>equation';
