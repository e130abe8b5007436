CQelTSTrigger
{
    tid = "513";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActMail
            {
                icnt = "300";
                taid = "3";
            }
        }
    }
}
